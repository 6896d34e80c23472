/*
 * Letter-level helpers for lower-case sequence text: complementing, strand conversion,
 * purine/pyrimidine recoding, splitting a text into its nucleotide and protein alphabets, and
 * weight, title and blank handling. The complement and cleaning tables are built at compile time
 * and indexed by byte value, so any byte, high ones included, is a valid index. CleanSequence and
 * CleanDna share one table, so both keep the same nucleotide letters.
 */
#include "seq/alphabet.hpp"

#include <algorithm>
#include <array>
#include <charconv>

namespace amplora::seq {
namespace {

constexpr std::array<char, 256> MakeComplementTable() {
    std::array<char, 256> table{};
    // Every byte maps to itself first, so only the listed letters change.
    for (int i = 0; i < 256; ++i) table[i] = static_cast<char>(i);
    // The two strings pair up by position; n is not listed and so stays n.
    constexpr std::string_view from = "acgtuimrwsykvhdb";
    constexpr std::string_view to = "tgcaaikywsrmbdhv";
    for (size_t i = 0; i < from.size(); ++i) {
        table[static_cast<unsigned char>(from[i])] = to[i];
    }
    return table;
}

constexpr auto kComplement = MakeComplementTable();

}  // namespace

char ComplementBase(char c) {
    return kComplement[static_cast<unsigned char>(c)];
}

std::string StrandConvert(std::string_view text, StrandMode mode) {
    std::string out(text);
    if (mode == kReverse || mode == kAntiReverse) std::reverse(out.begin(), out.end());
    if (mode == kAntiSense || mode == kAntiReverse) {
        for (char& c : out) c = ComplementBase(c);
    }
    return out;
}

std::string PurPyrCode(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c == 'a' || c == 'g') {
            c = 'r';
        } else if (c == 't' || c == 'c') {
            c = 'y';
        }
    }
    return out;
}

namespace {

// What CleanSequence keeps of each character: the letter it adds to the DNA (0: none) and
// whether the protein keeps the character itself.
struct CleanEntry {
    char dna = 0;
    bool protein = false;
};

constexpr std::array<CleanEntry, 256> MakeCleanTable() {
    std::array<CleanEntry, 256> table{};
    for (char c : std::string_view("acgtnmrwsykvhdbi")) {
        table[static_cast<unsigned char>(c)] = {c, true};
    }
    // u enters the DNA as t but is dropped from the protein.
    table['u'] = {'t', false};
    // These characters are kept for the protein only. Any byte with no entry, such as a capital,
    // digit or blank, is dropped from both texts.
    for (char c : std::string_view("eflpqz*x")) table[static_cast<unsigned char>(c)] = {0, true};
    return table;
}

constexpr auto kCleanTable = MakeCleanTable();

}  // namespace

std::string CleanSequence(std::string_view text, std::string& dna) {
    std::string protein(text.size(), '\0');
    dna.resize(text.size());
    char* d = dna.data();
    char* p = protein.data();
    for (char c : text) {
        const CleanEntry& entry = kCleanTable[static_cast<unsigned char>(c)];
        *d = entry.dna;
        // The byte is written every time, but the pointer advances only when the entry keeps it. A
        // written 0 is overwritten next or cut off by the final resize, and the buffer, sized to
        // the text, is never overrun.
        d += entry.dna != 0;
        *p = c;
        p += entry.protein;
    }
    dna.resize(static_cast<size_t>(d - dna.data()));
    protein.resize(static_cast<size_t>(p - protein.data()));
    return protein;
}

size_t CleanDna(std::string_view text, std::string& dna, LetterCounts& counts) {
    counts.fill(0);
    dna.resize(text.size());
    char* d = dna.data();
    size_t proteinLength = 0;
    for (char c : text) {
        const CleanEntry& entry = kCleanTable[static_cast<unsigned char>(c)];
        *d = entry.dna;
        d += entry.dna != 0;
        // Dropped characters are counted under index 0, which is reset after the loop.
        ++counts[static_cast<unsigned char>(entry.dna)];
        proteinLength += entry.protein;
    }
    dna.resize(static_cast<size_t>(d - dna.data()));
    counts[0] = 0;
    return proteinLength;
}

bool HasSequenceLetters(std::string_view text) {
    constexpr std::string_view letters = "atgcrymkswbvdnefuilx";
    return text.find_first_of(letters) != std::string_view::npos;
}

std::string TitleToName(std::string_view title) {
    // For example, ">abc\r\n" (6 characters) gives substr(1, 3) = "abc".
    if (title.size() < 3) return "";
    return std::string(TrimBlanks(title.substr(1, title.size() - 3)));
}

float OligoMW(std::string_view text) {
    if (text.empty()) return 0.0f;
    // Each weight is a decimal constant added in double precision; the sum is stored back in
    // single precision after every addition.
    float sum = -61.964f;
    for (char c : text) {
        double w;
        switch (c) {
            case 'a':
                w = 313.209;
                break;
            case 't':
                w = 304.196;
                break;
            case 'c':
                w = 289.184;
                break;
            case 'g':
                w = 329.208;
                break;
            case 'u':
                w = 290.169;
                break;
            case 'i':
                w = 314.194;
                break;
            default:
                w = 309.0;
                break;
        }
        sum = static_cast<float>(sum + w);
    }
    return sum;
}

std::string StripControlChars(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        auto code = static_cast<unsigned char>(c);
        // Keeps the codes 0 to 7 and everything above 32, including bytes of 128 and over, which
        // have codes above 32 once cast to unsigned.
        if (code < 8 || code > 32) out += c;
    }
    return out;
}

std::string_view TrimBlanks(std::string_view text) {
    size_t first = text.find_first_not_of(' ');
    // An empty or all-blank text gives an empty view.
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

}  // namespace amplora::seq
