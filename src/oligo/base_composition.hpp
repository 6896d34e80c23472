#pragma once
#include <cstdint>
#include <string_view>

#include "seq/alphabet.hpp"

namespace amplora::oligo {

// The letter counts of an oligo and the figures derived from them. Letters are matched
// exactly (lower case); any other character is counted nowhere but adds to the length.
struct BaseComposition {
    int32_t a = 0, t = 0, g = 0, c = 0;
    int32_t m = 0, r = 0, s = 0, w = 0, y = 0, k = 0, h = 0, v = 0, b = 0, d = 0, n = 0;
    int32_t u = 0, i = 0;
    // m + r + s + w + y + k + h + d + b + n + 2*v (v counts twice).
    int32_t DegenerateCount = 0;
    // CGCount * 100 / length, 0 for an empty oligo.
    float CGPercent = 0;
    // (t + c) / (a + g), 0 when a + g is 0.
    float PyrPurRatio = 0;
    // g + c + s, degenerate letters by their share of g/c: v, b 2/3; m, r, y, k, n 1/2; h, d 1/3.
    float CGCount = 0;

    BaseComposition() = default;
    // Counts the letters of `oligo`.
    explicit BaseComposition(std::string_view oligo);
    // The composition of a text of `length` characters whose letters are counted already.
    BaseComposition(const seq::LetterCounts& counts, size_t length);

  private:
    // The figures derived from the counts, for a text of `length` characters.
    void Derive(size_t length);
};

}  // namespace amplora::oligo
