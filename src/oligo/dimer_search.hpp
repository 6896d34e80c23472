#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace amplora::oligo {

// The most duplexes one search reports; a search stops when it has found this many.
inline constexpr int kMaxDimers = 100;
// Oligos longer than this are not examined.
inline constexpr size_t kMaxDimerOligoLength = 200;

// How a duplex pairs the two strands.
enum DimerCategory : uint8_t {
    kInternalDimer = 0,  // neither 3' end is paired
    kEnd3Dimer = 1,      // a 3' end is paired and can be extended
    kEndToEnd = 2,       // both strands paired up to the same end (a hairpin in the self test)
};

// One reported duplex as a three-line pictogram: TopLine "5-" + the longer oligo + "->",
// BottomLine "<-" + the other oligo read 3'->5' + "-5", shifted so paired bases share a
// column, and PairLine with "|" under every complementary column.
struct DimerRecord {
    std::string TopLine;
    std::string PairLine;
    std::string BottomLine;
    uint8_t Category = kInternalDimer;
};

// Record 0 is the summary (the last 3'-end dimer, else the first duplex); records 1..count
// are the duplexes in the order found.
using DimerList = std::array<DimerRecord, kMaxDimers + 1>;

// A duplex found by FindDimers: it pairs `length` bases of the longer oligo A from `posA`
// with the reverse complement of the other oligo from `posB` (1-based).
struct DimerHit {
    int16_t posA;
    int16_t posB;
    int16_t length;
    uint8_t Category;
};

// The duplexes of one search; hit[0..count-1] are duplexes 1..count.
struct DimerHits {
    int count = 0;
    std::array<DimerHit, kMaxDimers> hit;
};

// The limits of a dimer search: the least share of paired bases (percent), the least length
// of a duplex at a 3' end and of an internal duplex.
struct DimerLimits {
    float similarity;
    int end3Min;
    int internalMin;
};

// The limits a search uses: a similarity outside 40..100 becomes 80, an end3Min below 6
// becomes 6, an internalMin below end3Min becomes 10. A caller compares them with what it
// was given to tell the user.
constexpr DimerLimits CorrectedDimerLimits(DimerLimits given) {
    if (given.similarity > 100 || given.similarity < 40) given.similarity = 80;
    if (given.end3Min < 6) given.end3Min = 6;
    if (given.internalMin < given.end3Min) given.internalMin = 10;
    return given;
}

// The duplexes two oligos (or one oligo with itself) can form, without pictograms: a seeded
// search of 5-base stretches of one strand in the reverse complement of the other, extended
// over isolated single mismatches. similarity (percent, 40..100, else 80) is the least share
// of paired bases; end3Min (at least 6) the least length of a duplex at a 3' end, internalMin
// (at least end3Min, else 10) of an internal one. Letters match only the complementary letter
// of the same case. No allocation; stops at kMaxDimers duplexes.
DimerHits FindDimers(std::string_view oligoA, std::string_view oligoB, float similarity,
                     int end3Min, int internalMin);

// FindDimers with the result as records: records 1..count, the summary in record 0 and, when
// drawPictograms is set, the pictograms (otherwise only the categories; the lines are cleared).
// Records past count are left unchanged. Returns count (0 for oligos over 200 bases); at most
// kMaxDimers duplexes are reported, the search stops there.
int DimerSearch(std::string_view oligoA, std::string_view oligoB, float similarity, int end3Min,
                int internalMin, DimerList& records, bool drawPictograms);

}  // namespace amplora::oligo
