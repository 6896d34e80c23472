#include "seq/complexity_scan.hpp"

#include <algorithm>

#include "seq/base_code.hpp"

namespace amplora::seq {
namespace {

constexpr int32_t kMinRemaining = 17;

// The 0-based start positions of every k-mer over a, c, g, t, in text order, by k-mer code.
std::vector<std::vector<int32_t>> KmerPositions(std::string_view dna, int32_t k) {
    std::vector<std::vector<int32_t>> positions(size_t{1} << (2 * k));
    for (size_t i = 0; i + static_cast<size_t>(k) <= dna.size(); ++i) {
        size_t code = 0;
        bool plain = true;
        for (int32_t j = 0; j < k && plain; ++j) {
            int base = seq::BaseCode(dna[i + static_cast<size_t>(j)]);
            plain = base >= 0;
            code = code * 4 + static_cast<size_t>(base);
        }
        if (plain) positions[code].push_back(static_cast<int32_t>(i));
    }
    return positions;
}

}  // namespace

std::vector<ComplexityWindow> ComplexityScan(std::string_view dna, int32_t k) {
    std::vector<ComplexityWindow> windows;
    if (k < 1 || k > 3) return windows;
    const auto positions = KmerPositions(dna, k);
    // The next unvisited occurrence of each k-mer; the scan only moves forward.
    std::vector<size_t> cursor(positions.size(), 0);
    const int64_t length = static_cast<int64_t>(dna.size());
    int64_t start = 1;    // 1-based start of the next window
    int64_t lastEnd = 0;  // 1-based start of the k-mer that closed the last window
    while (length - lastEnd >= kMinRemaining) {
        int64_t farthest = 0;
        for (size_t code = 0; code < positions.size(); ++code) {
            const auto& list = positions[code];
            size_t& next = cursor[code];
            while (next < list.size() && list[next] + 1 < start) ++next;
            if (next < list.size()) farthest = std::max<int64_t>(farthest, list[next] + 1);
        }
        if (farthest == 0) break;
        windows.push_back(
            {static_cast<int32_t>(start), static_cast<int32_t>(farthest - start + k)});
        lastEnd = farthest;
        start = farthest + 2;
    }
    return windows;
}

}  // namespace amplora::seq
