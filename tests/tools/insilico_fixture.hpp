#pragma once
// Templates for the in silico PCR tests: pseudo-random bases in which the test primers occur
// only where a test puts them.
#include <cstdint>
#include <string>
#include <string_view>

#include "seq/alphabet.hpp"

namespace amplora::tools::testing {

// `length` pseudo-random bases; different seeds give unrelated texts.
inline std::string RandomBases(size_t length, uint32_t seed) {
    std::string text;
    text.reserve(length);
    uint32_t state = seed;
    for (size_t i = 0; i < length; ++i) {
        state = state * 1664525u + 1013904223u;
        text += "acgt"[state >> 30];
    }
    return text;
}

inline std::string Anti(std::string_view text) {
    return seq::StrandConvert(text, seq::kAntiReverse);
}

inline constexpr const char* kForward = "ggatcacagtctacactgct";  // 20 bases
inline constexpr const char* kReverse = "cagagtatgtataccactgg";  // 20 bases

}  // namespace amplora::tools::testing
