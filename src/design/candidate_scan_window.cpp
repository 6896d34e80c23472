/*
 * ClampTest caches the mask search result for each lower-case triplet. PurinePyrimidineRuns keeps
 * prefix counts of run ends, so any window's run test is two look-ups.
 */
#include "design/candidate_scan_window.hpp"

#include <utility>

namespace amplora::design {
namespace {

constexpr int32_t kRunLength = 8;

int32_t LetterIndex(char c) {
    return c >= 'a' && c <= 'z' ? c - 'a' : -1;
}

}  // namespace

ClampTest::ClampTest(std::string expandedMask)
    : expanded_(std::move(expandedMask)), known_(26 * 26 * 26, 0) {}

bool ClampTest::Accepts(std::string_view lastThree) {
    int32_t a = LetterIndex(lastThree[0]);
    int32_t b = LetterIndex(lastThree[1]);
    int32_t c = LetterIndex(lastThree[2]);
    // A triplet with a character outside a..z is searched every time and never cached.
    if (a < 0 || b < 0 || c < 0) return expanded_.find(lastThree) != std::string::npos;
    int8_t& answer = known_[static_cast<size_t>((a * 26 + b) * 26 + c)];
    if (answer == 0) answer = expanded_.find(lastThree) != std::string::npos ? 1 : -1;
    return answer > 0;
}

PurinePyrimidineRuns::PurinePyrimidineRuns(std::string_view region)
    : runEnds_(region.size() + 1, 0) {
    int32_t purines = 0;
    int32_t pyrimidines = 0;
    for (size_t i = 0; i < region.size(); ++i) {
        char c = region[i];
        bool purine = c == 'a' || c == 'g' || c == 'r';
        bool pyrimidine = c == 't' || c == 'c' || c == 'y';
        // Any other character, n included, resets both counters.
        purines = purine ? purines + 1 : 0;
        pyrimidines = pyrimidine ? pyrimidines + 1 : 0;
        bool ends = purines >= kRunLength || pyrimidines >= kRunLength;
        // Prefix count: a run of ten purines marks its 8th, 9th and 10th positions as ends.
        runEnds_[i + 1] = runEnds_[i] + (ends ? 1 : 0);
    }
}

bool PurinePyrimidineRuns::HasLongRun(int32_t start, int32_t length) const {
    if (length < kRunLength) return false;
    // A run lies inside the window when it ends at start + 7 .. start + length - 1.
    int32_t first = start + kRunLength - 1;
    int32_t last = start + length - 1;
    return runEnds_[static_cast<size_t>(last + 1)] - runEnds_[static_cast<size_t>(first)] > 0;
}

}  // namespace amplora::design
