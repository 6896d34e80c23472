/*
 * Builds two lookup tables indexed by raw character code, row * 123 + column. One is a symmetric
 * nucleotide similarity table filled from groups of letter pairs; the other is a protein score
 * table filled from BLOSUM62. Each is built once, on first use, through a function-local static.
 * The per-pair functions check both codes before reading, while the raw-pointer accessors leave
 * that check to their callers.
 */
#include "align/score_tables.hpp"

#include <array>
#include <string_view>

namespace amplora::align {
namespace {

// 123 is one past 'z' (122), so every lower-case letter code indexes the tables directly.
constexpr int kCodes = detail::kTableCodes;

struct SimilarityGroup {
    float value;
    std::string_view pairs;  // letter pairs separated by blanks
};

// Pairs of nucleotide letters and their similarity; pairs not listed are 0.
constexpr SimilarityGroup kSimilarityGroups[] = {
    {1.0f, "aa bb cc dd gg hh kk mm nn rr ss tt vv ww yy"},
    {0.75f, "bn dn hn nv"},
    {0.66f, "bd bh bk bs by dk dr dw hm hw hy mv rv sv"},
    {0.5f, "ag am ar aw bv cm cs ct cy dh dv gk gr gs hv kn kt mn nr ns nw ny tw ty"},
    {0.33f, "ad ah av bc bg bm bt ch cv dg dt gv ht mr ms mw my rw sy wy"},
    {0.3f, "tv"},
    {0.25f, "an br bw cn dm ds dy gn hk hr hs kr ks kv kw ky nt rs vw vy"},
};

using SimilarityTable = std::array<float, kCodes * kCodes>;
using ScoreTable = std::array<int16_t, kCodes * kCodes>;

// Each pair string is read in steps of three (two letters and a blank), and the loop stops once
// fewer than two characters remain. Example: "bn dn" reads (b,n) at 0 and (d,n) at 3. Both orders
// are written, so the table is symmetric. Unlisted pairs and upper-case letters keep the 0 from
// value-initialisation.
SimilarityTable BuildSimilarity() {
    SimilarityTable table{};
    for (const SimilarityGroup& group : kSimilarityGroups) {
        for (size_t i = 0; i + 1 < group.pairs.size(); i += 3) {
            const int a = group.pairs[i];
            const int b = group.pairs[i + 1];
            table[a * kCodes + b] = group.value;
            table[b * kCodes + a] = group.value;
        }
    }
    return table;
}

// BLOSUM62 for the twenty amino acids in this order.
constexpr std::string_view kAminoOrder = "arndcqeghilkmfpstwyv";
// Rows and columns follow kAminoOrder, so 'a' is row 0 and 'v' is row 19.
constexpr int8_t kBlosum62[20][20] = {
    {4, -1, -2, -2, 0, -1, -1, 0, -2, -1, -1, -1, -1, -2, -1, 1, 0, -3, -2, 0},
    {-1, 5, 0, -2, -3, 1, 0, -2, 0, -3, -2, 2, -1, -3, -2, -1, -1, -3, -2, -3},
    {-2, 0, 6, 1, -3, 0, 0, 0, 1, -3, -3, 0, -2, -3, -2, 1, 0, -4, -2, -3},
    {-2, -2, 1, 6, -3, 0, 2, -1, -1, -3, -4, -1, -3, -3, -1, 0, -1, -4, -3, -3},
    {0, -3, -3, -3, 9, -3, -4, -3, -3, -1, -1, -3, -1, -2, -3, -1, -1, -2, -2, -1},
    {-1, 1, 0, 0, -3, 5, 2, -2, 0, -3, -2, 1, 0, -3, -1, 0, -1, -2, -1, -2},
    {-1, 0, 0, 2, -4, 2, 5, -2, 0, -3, -3, 1, -2, -3, -1, 0, -1, -3, -2, -2},
    {0, -2, 0, -1, -3, -2, -2, 6, -2, -4, -4, -2, -3, -3, -2, 0, -2, -2, -3, -3},
    {-2, 0, 1, -1, -3, 0, 0, -2, 8, -3, -3, -1, -2, -1, -2, -1, -2, -2, 2, -3},
    {-1, -3, -3, -3, -1, -3, -3, -4, -3, 4, 2, -3, 1, 0, -3, -2, -1, -3, -1, 3},
    {-1, -2, -3, -4, -1, -2, -3, -4, -3, 2, 4, -2, 2, 0, -3, -2, -1, -2, -1, 1},
    {-1, 2, 0, -1, -3, 1, 1, -2, -1, -3, -2, 5, -1, -3, -1, 0, -1, -3, -2, -2},
    {-1, -1, -2, -3, -1, 0, -2, -3, -2, 1, 2, -1, 5, 0, -2, -1, -1, -1, -1, 1},
    {-2, -3, -3, -3, -2, -3, -3, -3, -1, 0, 0, -3, 0, 6, -4, -2, -2, 1, 3, -1},
    {-1, -2, -2, -1, -3, -1, -1, -2, -2, -3, -3, -1, -2, -4, 7, -1, -1, -4, -3, -2},
    {1, -1, 1, 0, -1, 0, 0, 0, -1, -2, -2, 0, -1, -2, -1, 4, 1, -3, -2, -2},
    {0, -1, 0, -1, -1, -1, -1, -2, -2, -1, -1, -1, -1, -2, -1, 1, 5, -2, -2, 0},
    {-3, -3, -4, -4, -2, -2, -3, -2, -2, -3, -2, -3, -1, 1, -4, -3, -2, 11, 2, -3},
    {-2, -2, -2, -3, -2, -1, -2, -3, 2, -1, -1, -2, -1, 3, -3, -2, -2, 2, 7, -1},
    {0, -3, -3, -3, -1, -2, -2, -3, -3, 3, 1, -2, 1, -1, -2, -2, 0, -3, -1, 4},
};

// The row of BLOSUM62 a letter scores with: "b" as "d", "z" as "e"; -1 for others.
int AminoRow(char letter) {
    // This mapping lets 'b' and 'z' score with the rows of 'd' and 'e'; every letter outside
    // kAminoOrder, 'x' included, yields -1.
    const char as = letter == 'b' ? 'd' : letter == 'z' ? 'e' : letter;
    const size_t row = kAminoOrder.find(as);
    return row == std::string_view::npos ? -1 : static_cast<int>(row);
}

// This fills every pair of the 23 letters; all other cells stay 0. The 'x' test comes first
// because AminoRow('x') is -1 and cannot be used as an index. Example: ('b','e') reads
// kBlosum62[3][6] = 2.
ScoreTable BuildScores() {
    ScoreTable table{};
    const std::string_view letters = "arndcqeghilkmfpstwyvbzx";
    for (char a : letters) {
        for (char b : letters) {
            const int ra = AminoRow(a);
            const int rb = AminoRow(b);
            const int score = (a == 'x' || b == 'x') ? -1 : kBlosum62[ra][rb];
            table[a * kCodes + b] = static_cast<int16_t>(score);
        }
    }
    return table;
}

// The table is built on the first call; C++ runs a local static's initialisation once, even when
// first calls race.
const SimilarityTable& Similarity() {
    static const SimilarityTable table = BuildSimilarity();
    return table;
}

const ScoreTable& Scores() {
    static const ScoreTable table = BuildScores();
    return table;
}

// Negative codes come from bytes above 127 converted through signed char.
bool InTable(int code) {
    return code >= 0 && code < kCodes;
}

}  // namespace

namespace detail {

// These pointers are not bounds-checked: callers must keep both codes in 0..kTableCodes - 1, as
// Cell in the pair similarity writer does.
const float* BaseSimilarityTable() {
    return Similarity().data();
}
const int16_t* ProteinScoreTable() {
    return Scores().data();
}

}  // namespace detail

float BaseSimilarity(char a, char b) {
    const int ca = static_cast<signed char>(a);
    const int cb = static_cast<signed char>(b);
    return InTable(ca) && InTable(cb) ? Similarity()[ca * kCodes + cb] : 0.0f;
}

int16_t ProteinScore(char a, char b) {
    const int ca = static_cast<signed char>(a);
    const int cb = static_cast<signed char>(b);
    return InTable(ca) && InTable(cb) ? Scores()[ca * kCodes + cb] : int16_t{0};
}

}  // namespace amplora::align
