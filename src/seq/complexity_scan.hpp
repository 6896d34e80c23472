#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace amplora::seq {

// One window of the complexity scan: 1-based start and length in bases.
struct ComplexityWindow {
    int32_t start = 0;
    int32_t length = 0;
};

// Cuts `dna` into windows, each the shortest stretch from its start that holds the first
// following occurrence of every k-mer over a, c, g, t still present in the rest of the text.
// A long window marks a region poor in k-mers (low complexity). The scan starts at position 1
// and continues one base after each window's last k-mer while at least 17 bases remain past
// that k-mer's start. `k` is 1, 2 or 3; any other value gives no window.
std::vector<ComplexityWindow> ComplexityScan(std::string_view dna, int32_t k);

}  // namespace amplora::seq
