/*
 * Normalises the repeat window's boxes and derives the values a search runs with.
 * CorrectRepeatBoxes changes the settings in place and returns one note per change. InForce then
 * reads the corrected boxes and may also raise the minimal alignment length, but only in its
 * result, never in the settings.
 */
#include "repeats/repeat_settings.hpp"

#include <fmt/format.h>

#include <cstdint>

namespace amplora::repeats {
namespace {

template <typename T>
void Correct(T& value, T corrected, const char* name, std::vector<std::string>* notes) {
    // An unchanged value gives no note, and `notes` may be null, as in InForce's default.
    if (value == corrected) return;
    if (notes != nullptr)
        notes->push_back(fmt::format("{} {} corrected to {}", name, value, corrected));
    value = corrected;
}

// `value` + `more`, kept inside the 32-bit range.
int32_t SaturatedAdd(int32_t value, int32_t more) {
    const int64_t sum = static_cast<int64_t>(value) + more;
    // Only the upper bound is clamped: a word size of INT32_MAX gives a filter length of INT32_MAX
    // instead of overflowing.
    return sum > INT32_MAX ? INT32_MAX : static_cast<int32_t>(sum);
}

}  // namespace

float CorrectedSimilarity(float value) {
    return value >= 5 && value <= 100 ? value : 80.0f;  // NaN too
}

int32_t CorrectedOutputWidth(int32_t value) {
    return value < 20 || value > 1500 ? 500 : value;
}

std::vector<std::string> CorrectRepeatBoxes(RepeatSettings& s) {
    std::vector<std::string> notes;
    if (s.inKmer < 1) Correct(s.inKmer, 2, "word size", &notes);
    if (s.Bp < 1) Correct(s.Bp, 10, "filter length", &notes);
    // This runs after the line above: with word size 12 and filter length 0, the filter becomes 10
    // and then 15, giving two notes.
    if (s.Bp < s.inKmer) Correct(s.Bp, SaturatedAdd(s.inKmer, 3), "filter length", &notes);
    // A gap of 0 stays 0 without a note because Correct returns on equality; only negative gaps
    // become 0.
    if (s.gText < 1) Correct(s.gText, 0, "gap", &notes);
    Correct(s.Simylar, CorrectedSimilarity(s.Simylar), "similarity", &notes);
    Correct(s.sAlign, CorrectedOutputWidth(s.sAlign), "output width", &notes);
    return notes;
}

RepeatParameters InForce(const RepeatSettings& s, std::vector<std::string>* notes) {
    RepeatParameters p;
    p.wordSize = s.inKmer;
    p.filterLength = s.Bp;
    p.minimalLength = s.FilterLenght;
    if (p.minimalLength < p.filterLength) {
        Correct(p.minimalLength, SaturatedAdd(p.filterLength, 1), "minimal alignment length",
                notes);
    }
    p.gap = s.gText;
    // A box value of 80 runs the engine with 75.
    p.similarity = s.Simylar - 5;
    p.outputWidth = s.sAlign;
    return p;
}

}  // namespace amplora::repeats
