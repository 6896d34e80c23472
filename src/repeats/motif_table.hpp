#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace amplora::repeats {

// One microsatellite motif of the simple-repeat search: its repeat unit written `unitCount`
// times (6 for units of one to three bases, 5 for four bases).
struct RepeatMotif {
    std::string text;        // the motif, all lower case ("atatatatatat")
    int32_t unitLength = 0;  // letters of the repeat unit, 1..4
    int32_t unitCount = 0;

    // The repeat unit: the motif's first `unitLength` letters.
    std::string_view Unit() const { return std::string_view(text).substr(0, unitLength); }
};

// The motif table, 316 entries in search order: the four one-base motifs, the 12 two-base
// motifs, the 60 three-base motifs and the 240 four-base motifs. Within a class the units run
// through every word of that length in the letter order a, t, c, g, leaving out the words
// that repeat a shorter word (such as "aa" or "atat"). Built once.
const std::vector<RepeatMotif>& MotifTable();

// The 0-based index in MotifTable() of the motif whose unit is `unit`, or -1 when `unit` is
// not a unit of the table (a word with a letter other than a, t, c, g, or one that repeats a
// shorter word).
int32_t MotifIndex(std::string_view unit);

// The unit count of the motifs whose units have `unitLength` letters (1..4).
int32_t MotifUnitCount(int32_t unitLength);

}  // namespace amplora::repeats
