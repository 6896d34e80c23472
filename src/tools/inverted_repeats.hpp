#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace amplora::tools {

// An inverted repeat: a stretch of the sequence whose reverse complement lies downstream, so
// that one oligo binds both strands.
struct SitePair {
    int32_t first = 0;  // 1-based start of the forward stretch
    // 1-based position of the reverse copy's start on the sequence: its last base (the copy
    // covers second - length + 1 .. second)
    int32_t second = 0;
    int32_t length = 0;    // bases in the stretch
    float similarity = 0;  // percent: 100 * (length - mismatch penalty) / length
};

// No limit on the mismatches at a stretch's 3' end.
inline constexpr int32_t kAnyEndMismatches = -1;

// The inverted repeats of `sequence`: for each position i, in ascending order, each copy of
// the seedLength bases at i found on the reverse complement whose start on the sequence lies
// downstream of i and at most maxProduct bases from it (farthest first), extended over
// primerLength bases (matches, partial matches of the degenerate code adding their similarity
// to a penalty, single mismatches between matches bridged for a penalty of 1); a stretch is
// kept when (length - penalty) / length exceeds (similarity - 1) %, and, unless
// `endMismatches` is kAnyEndMismatches, its last 7 columns hold at most endMismatches
// differing letters. A kept stretch's positions are not seeded again. seedLength below 2 is
// read as 2; primerLength not above seedLength as seedLength + 1, and not below the sequence
// length as that length - 1; similarity above 100, or below 50, as 100.
std::vector<SitePair> InvertedRepeatSearch(std::string_view sequence, int32_t seedLength,
                                           int32_t primerLength, int32_t maxProduct,
                                           double similarity,
                                           int32_t endMismatches = kAnyEndMismatches);

}  // namespace amplora::tools
