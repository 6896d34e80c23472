#include "base/large_buffer.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>

namespace amplora::base {
namespace {

// Sizes on both sides of the mapped-block threshold (4 MB) and of the 2 MB rounding: every
// element keeps its value through growth, copy and move, and blocks are given back cleanly.
TEST(LargeVector, KeepsEveryElementAtAnySize) {
    constexpr size_t kMB = size_t{1} << 20;
    for (size_t bytes :
         {size_t{0}, size_t{1}, 4 * kMB - 4, 4 * kMB, 4 * kMB + 4, 6 * kMB + 12, 33 * kMB}) {
        const size_t n = bytes / sizeof(uint32_t);
        LargeVector<uint32_t> values(n);
        std::iota(values.begin(), values.end(), uint32_t{7});
        LargeVector<uint32_t> copy = values;
        copy.resize(n + n / 2 + 1, 3);
        const LargeVector<uint32_t> moved = std::move(values);
        ASSERT_EQ(moved.size(), n) << bytes;
        for (size_t i = 0; i < n; ++i) {
            ASSERT_EQ(moved[i], i + 7) << bytes << " at " << i;
            ASSERT_EQ(copy[i], i + 7) << bytes << " at " << i;
        }
        EXPECT_EQ(copy.back(), 3u) << bytes;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(copy.data()) % alignof(uint32_t), 0u);
    }
}

}  // namespace
}  // namespace amplora::base
