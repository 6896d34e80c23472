/*
 * Computes the melting temperature of a drawn duplex with mismatches by summing nearest-neighbour
 * enthalpy and entropy steps over its paired region. A constant table of 625 slots, filled at
 * compile time from the 180 keyed entries, maps each four-letter step to its values: two top
 * letters and two bottom letters, with a blank written as "-". StartColumn and EndColumn pick the
 * region's columns from the pair line, and ColumnLetter reads each strand's letters. DuplexTm then
 * adds the looked-up steps to the initiation values before applying the concentration and salt
 * terms.
 */
#include "oligo/duplex_tm.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace amplora::oligo {
namespace {

// One table row. Character 2 of the key is the separator and is never read; MakeDuplexTable uses
// characters 0, 1, 3 and 4.
struct DuplexEntry {
    const char* key;  // top pair "/" bottom pair, "-" for an empty column
    double dH;        // cal/mol
    double dS;        // cal/(K*mol)
};

// Watson-Crick steps, dangling ends and single mismatches in the nearest-neighbour model, as
// collected by SantaLucia & Hicks (2004), Annu. Rev. Biophys. Biomol. Struct. 33:415.
// clang-format off
constexpr DuplexEntry kDuplexEntries[] = {
    // Watson-Crick pairs
    {"aa/tt", -7900, -22.2}, {"ac/tg", -8400, -22.4}, {"ag/tc", -7800, -21.0},
    {"at/ta", -7200, -20.4}, {"ca/gt", -8500, -22.7}, {"cc/gg", -8000, -19.9},
    {"cg/gc", -10600, -27.2}, {"ct/ga", -7800, -21.0}, {"ga/ct", -8200, -22.2},
    {"gc/cg", -9800, -24.4}, {"gg/cc", -8000, -19.9}, {"gt/ca", -8400, -22.4},
    {"ta/at", -7200, -21.3}, {"tc/ag", -8200, -22.2}, {"tg/ac", -8500, -22.7},
    {"tt/aa", -7900, -22.2},
    // Dangling ends, each with its mirror key
    {"aa/-t", 200, 2.3}, {"t-/aa", 200, 2.3}, {"ac/-g", -6300, -17.1},
    {"g-/ca", -6300, -17.1}, {"ag/-c", -3700, -10.0}, {"c-/ga", -3700, -10.0},
    {"at/-a", -2900, -7.6}, {"a-/ta", -2900, -7.6}, {"ca/-t", 600, 3.3},
    {"t-/ac", 600, 3.3}, {"cc/-g", -4400, -12.6}, {"g-/cc", -4400, -12.6},
    {"cg/-c", -4000, -11.9}, {"c-/gc", -4000, -11.9}, {"ct/-a", -4100, -13.0},
    {"a-/tc", -4100, -13.0}, {"ga/-t", -1100, -1.6}, {"t-/ag", -1100, -1.6},
    {"gc/-g", -5100, -14.0}, {"g-/cg", -5100, -14.0}, {"gg/-c", -3900, -10.9},
    {"c-/gg", -3900, -10.9}, {"gt/-a", -4200, -15.0}, {"a-/tg", -4200, -15.0},
    {"ta/-t", -6900, -20.0}, {"t-/at", -6900, -20.0}, {"tc/-g", -4000, -10.9},
    {"g-/ct", -4000, -10.9}, {"tg/-c", -4900, -13.8}, {"c-/gt", -4900, -13.8},
    {"tt/-a", -200, -0.5}, {"a-/tt", -200, -0.5}, {"-a/at", -700, -0.8},
    {"ta/a-", -700, -0.8}, {"-c/ag", -2100, -3.9}, {"ga/c-", -2100, -3.9},
    {"-g/ac", -5900, -16.5}, {"ca/g-", -5900, -16.5}, {"-t/aa", -500, -1.1},
    {"aa/t-", -500, -1.1}, {"-a/ct", 4400, 14.9}, {"tc/a-", 4400, 14.9},
    {"-c/cg", -200, -0.1}, {"gc/c-", -200, -0.1}, {"-g/cc", -2600, -7.4},
    {"cc/g-", -2600, -7.4}, {"-t/ca", 4700, 14.2}, {"ac/t-", 4700, 14.2},
    {"-a/gt", -1600, -3.6}, {"tg/a-", -1600, -3.6}, {"-c/gg", -3900, -11.2},
    {"gg/c-", -3900, -11.2}, {"-g/gc", -3200, -10.4}, {"cg/g-", -3200, -10.4},
    {"-t/ga", -4100, -13.1}, {"ag/t-", -4100, -13.1}, {"-a/tt", 2900, 10.4},
    {"tt/a-", 2900, 10.4}, {"-c/tg", -4400, -13.1}, {"gt/c-", -4400, -13.1},
    {"-g/tc", -5200, -15.0}, {"ct/g-", -5200, -15.0}, {"-t/ta", -3800, -12.6},
    {"at/t-", -3800, -12.6},
    // Single mismatches
    {"aa/at", 4700, 12.9}, {"aa/ct", 7600, 20.2}, {"aa/gt", 3000, 7.4},
    {"aa/ta", 1200, 1.7}, {"aa/tc", 2300, 4.6}, {"aa/tg", -600, -2.3},
    {"ac/ag", -2900, -9.8}, {"ac/cg", -700, -3.8}, {"ac/gg", 500, 3.2},
    {"ac/ta", 5300, 14.6}, {"ac/tc", 0, -4.4}, {"ac/tt", 700, 0.2},
    {"ag/ac", -900, -4.2}, {"ag/cc", 600, -0.6}, {"ag/gc", -4000, -13.2},
    {"ag/ta", -700, -2.3}, {"ag/tg", -3100, -9.5}, {"ag/tt", 1000, 0.9},
    {"at/aa", 1200, 1.7}, {"at/ca", 5300, 14.6}, {"at/ga", -700, -2.3},
    {"at/tc", -1200, -6.2}, {"at/tg", -2500, -8.3}, {"at/tt", -2700, -10.8},
    {"ca/at", 3400, 8.0}, {"ca/ct", 6100, 16.4}, {"ca/ga", -900, -4.2},
    {"ca/gc", 1900, 3.7}, {"ca/gg", -700, -2.3}, {"ca/tt", 1000, 0.7},
    {"cc/ag", 5200, 14.2}, {"cc/cg", 3600, 8.9}, {"cc/ga", 600, -0.6},
    {"cc/gc", -1500, -7.2}, {"cc/gt", -800, -4.5}, {"cc/tg", 5200, 13.5},
    {"cg/ac", 1900, 3.7}, {"cg/cc", -1500, -7.2}, {"cg/ga", -4000, -13.2},
    {"cg/gg", -4900, -15.3}, {"cg/gt", -4100, -11.7}, {"cg/tc", -1500, -6.1},
    {"ct/ca", 0, -4.4}, {"ct/gc", -1500, -6.1}, {"ct/gg", -2800, -8.0},
    {"ct/gt", -5000, -15.8}, {"ct/ta", -1200, -6.2}, {"ga/at", 700, 0.7},
    {"ga/ca", -2900, -9.8}, {"ga/cc", 5200, 14.2}, {"ga/cg", -600, -1.0},
    {"ga/gt", 1600, 3.6}, {"ga/tt", -1300, -5.3}, {"gc/ag", -600, -1.0},
    {"gc/ca", -700, -3.8}, {"gc/cc", 3600, 8.9}, {"gc/ct", 2300, 5.4},
    {"gc/gg", -6000, -15.8}, {"gc/tg", -4400, -12.3}, {"gg/ac", -700, -2.3},
    {"gg/ca", 500, 3.2}, {"gg/cg", -6000, -15.8}, {"gg/ct", 3300, 10.4},
    {"gg/gc", -4900, -15.3}, {"gg/tc", -2800, -8.0}, {"gg/tt", 5800, 16.3},
    {"gt/aa", -600, -2.3}, {"gt/cc", 5200, 13.5}, {"gt/cg", -4400, -12.3},
    {"gt/ct", -2200, -8.4}, {"gt/ga", -3100, -9.5}, {"gt/ta", -2500, -8.3},
    {"gt/tg", 4100, 9.5}, {"ta/aa", 4700, 12.9}, {"ta/ac", 3400, 8.0},
    {"ta/ag", 700, 0.7}, {"ta/ct", 1200, 0.7}, {"ta/gt", -100, -1.7},
    {"ta/tg", -100, -1.7}, {"ta/tt", 200, -1.5}, {"tc/aa", 7600, 20.2},
    {"tc/ac", 6100, 16.4}, {"tc/at", 1200, 0.7}, {"tc/cg", 2300, 5.4},
    {"tc/gg", 3300, 10.4}, {"tc/tg", -2200, -8.4}, {"tg/aa", 3000, 7.4},
    {"tg/ag", 1600, 3.6}, {"tg/at", -100, -1.7}, {"tg/cc", -800, -4.5},
    {"tg/gc", -4100, -11.7}, {"tg/gt", -1400, -6.2}, {"tg/tc", -5000, -15.8},
    {"tt/ac", 1000, 0.7}, {"tt/ag", -1300, -5.3}, {"tt/at", 200, -1.5},
    {"tt/ca", 700, 0.2}, {"tt/ga", 1000, 0.9}, {"tt/gg", 5800, 16.3},
    {"tt/ta", -2700, -10.8},
};
// clang-format on

// Letters of a duplex key: a, c, g, t and "-" (an empty column).
constexpr int kKeyLetters = 5;
// Marks a character outside the five key letters, or a column past a strand's end; DuplexTm skips
// any step that contains it.
constexpr int kNoLetter = -1;

constexpr int KeyLetter(char c) {
    switch (c) {
        case 'a':
            return 0;
        case 'c':
            return 1;
        case 'g':
            return 2;
        case 't':
            return 3;
        case '-':
            return 4;
        default:
            return kNoLetter;
    }
}

// Reads the four letters as a base-5 number, so each valid key lands in 0..624. For example, cg/gc
// gives ((1*5+2)*5+2)*5+1 = 186.
constexpr int KeyIndex(int t1, int t2, int b1, int b2) {
    return ((t1 * kKeyLetters + t2) * kKeyLetters + b1) * kKeyLetters + b2;
}

// present is false for steps absent from kDuplexEntries, such as aa/aa or --/--, and DuplexTm
// skips those slots.
struct DuplexSlot {
    bool present = false;
    double dH = 0;
    double dS = 0;
};

constexpr int kSlots = kKeyLetters * kKeyLetters * kKeyLetters * kKeyLetters;

// Runs at compile time because kDuplexTable is constexpr. A throw reached during that evaluation
// is not a constant expression, so a key giving a negative index, or a second entry for a filled
// slot, stops the build.
constexpr std::array<DuplexSlot, kSlots> MakeDuplexTable() {
    std::array<DuplexSlot, kSlots> table{};
    for (const auto& e : kDuplexEntries) {
        std::string_view k = e.key;
        int index = KeyIndex(KeyLetter(k[0]), KeyLetter(k[1]), KeyLetter(k[3]), KeyLetter(k[4]));
        if (index < 0 || table[index].present) throw "bad or repeated duplex key";
        table[index] = {true, e.dH, e.dS};
    }
    return table;
}

// Pins the entry count, so adding or dropping a row without changing this number fails
// compilation.
static_assert(std::size(kDuplexEntries) == 180);
constexpr auto kDuplexTable = MakeDuplexTable();

// The key letter of column `col` (1-based) of a strand: a blank is an empty column; a column
// past the strand's end has no letter.
int ColumnLetter(std::string_view strand, int col) {
    // Columns below 1 or past the end give kNoLetter, so a step reaching beyond either strand is
    // skipped. Upper-case and other characters also give kNoLetter through KeyLetter.
    if (col < 1 || col > static_cast<int>(strand.size())) return kNoLetter;
    char c = strand[col - 1];
    return KeyLetter(c == ' ' ? '-' : c);
}

// The pair-line window of up to six columns from `first`: acceptable with at most two blanks.
bool WindowAcceptable(std::string_view pairLine, int first) {
    // Near the line's end substr returns fewer than six characters, and a shorter window can hold
    // only fewer blanks. Both callers keep first within 1..size.
    auto window = pairLine.substr(static_cast<size_t>(first - 1), 6);
    return std::count(window.begin(), window.end(), ' ') <= 2;
}

// The column before the first "|" whose window is acceptable; 0 when there is none.
int StartColumn(std::string_view pairLine) {
    // Returns col - 1 so the region begins one column before the first pair, taking in the column
    // to its left. A "|" in column 1 yields 0, which DuplexTm treats as no region. For example,
    // pair line "  ||||||" has its first "|" in column 3 with no blanks in its window, giving
    // start 2.
    for (int col = 1; col <= static_cast<int>(pairLine.size()); ++col) {
        if (pairLine[col - 1] == '|' && WindowAcceptable(pairLine, col)) return col - 1;
    }
    return 0;
}

// The last "|" at or before column `lastColumn` whose six-column window ending there is
// acceptable; the search ends at the first column below 6, which is then taken.
int EndColumn(std::string_view pairLine, int lastColumn) {
    // Starts at the smaller of the top strand's length and the pair line's length, and walks left.
    // Any column under 6 is returned untested, because no full six-column window ends there. The
    // result is 0 only when the starting column is below 1.
    for (int col = std::min(lastColumn, static_cast<int>(pairLine.size())); col >= 1; --col) {
        if (col < 6) return col;
        if (pairLine[col - 1] == '|' && WindowAcceptable(pairLine, col - 5)) return col;
    }
    return 0;
}

}  // namespace

float DuplexTm(std::string_view top, std::string_view bottom, std::string_view pairLine,
               const ReactionConditions& conditions) {
    // A result is computed only when at least one strand has 7 or more characters, counting the
    // two-character prefix callers add.
    if (top.size() < 7 && bottom.size() < 7) return 0;
    int start = StartColumn(pairLine);
    int end = EndColumn(pairLine, static_cast<int>(top.size()));
    // No acceptable "|", a first "|" in column 1, or an end not past the start all leave no region
    // and give 0.
    if (start < 1 || end < 1 || start >= end) return 0;

    // Initiation values, negative like the table's entries. Each step adds its signed dH and dS,
    // and the sums are rounded to float after every addition.
    float dH = -3400.0f;
    float dS = -12.4f;
    // Each column col is paired with col + 1, so the last step reads column end + 1 and is skipped
    // when that lies past both strands. For example, top "ac" over bottom "tg" in those two
    // columns gives key ac/tg, adding -8400 and -22.4.
    for (int col = start; col <= end; ++col) {
        int letters[] = {ColumnLetter(top, col), ColumnLetter(top, col + 1),
                         ColumnLetter(bottom, col), ColumnLetter(bottom, col + 1)};
        if (std::find(std::begin(letters), std::end(letters), kNoLetter) != std::end(letters)) {
            continue;
        }
        const DuplexSlot& slot =
            kDuplexTable[KeyIndex(letters[0], letters[1], letters[2], letters[3])];
        if (!slot.present) continue;
        dH = static_cast<float>(dH + slot.dH);
        dS = static_cast<float>(dS + slot.dS);
    }
    // The Breslauer model multiplies the primer concentration by 25 inside the logarithm, and
    // every other model by 4. The gas constant here is 1.987.
    double factor = conditions.NearestNeighbourModel == kBreslauer ? 25 : 4;
    double salt = SaltMolarity(conditions.KClConcentration, conditions.MgCl2Concentration);
    double tm = dH / (dS + 1.987 * std::log(factor * conditions.PrimerConcentration)) +
                16.6 * std::log10(salt) - 273.15;
    // Zero, negative and NaN results give 0, and results above 90 are capped at 90.
    if (!(tm > 0)) return 0;  // also a division 0/0
    return static_cast<float>(std::min(tm, 90.0));
}

}  // namespace amplora::oligo
