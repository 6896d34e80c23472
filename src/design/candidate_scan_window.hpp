#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace amplora::design {

// The 3'-end clamp test: whether a primer's last three bases occur in the expanded clamp mask.
// Answers are remembered per triplet, so the test costs one table look-up after the first time.
class ClampTest {
  public:
    // `expandedMask`: the mask words with their plain variants (blank-separated).
    explicit ClampTest(std::string expandedMask);

    // True when `lastThree` (three characters) occurs in the expanded mask.
    bool Accepts(std::string_view lastThree);

  private:
    std::string expanded_;
    std::vector<int8_t> known_;  // per triplet of letters a..z: 0 unknown, 1 yes, -1 no
};

// Purine and pyrimidine runs of a region: answers whether a window holds eight purines (a, g
// or r) or eight pyrimidines (t, c or y) in a row, in constant time.
class PurinePyrimidineRuns {
  public:
    explicit PurinePyrimidineRuns(std::string_view region);

    // True when region[start .. start + length - 1] (0-based) holds such a run.
    bool HasLongRun(int32_t start, int32_t length) const;

  private:
    // runEnds_[i]: number of positions j < i at which a run of eight ends.
    std::vector<int32_t> runEnds_;
};

}  // namespace amplora::design
