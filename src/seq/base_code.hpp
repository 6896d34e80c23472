#pragma once
#include <array>
#include <cstdint>

namespace amplora::seq {

namespace detail {
constexpr std::array<int8_t, 256> MakeBaseCodes() {
    std::array<int8_t, 256> codes{};
    for (auto& c : codes) c = -1;
    codes['a'] = 0;
    codes['c'] = 1;
    codes['g'] = 2;
    codes['t'] = 3;
    return codes;
}
inline constexpr auto kBaseCodes = MakeBaseCodes();
}  // namespace detail

// The two-bit code of a lower-case nucleotide letter: 0..3 for a, c, g, t; -1 for every other
// character (capitals, degenerate letters, gaps).
constexpr int BaseCode(char c) {
    return detail::kBaseCodes[static_cast<unsigned char>(c)];
}

}  // namespace amplora::seq
