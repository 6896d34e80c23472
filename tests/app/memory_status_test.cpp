#include "app/memory_status.hpp"

#include <gtest/gtest.h>

namespace amplora::app {
namespace {

constexpr uint64_t kMb = 1024 * 1024;

TEST(MemoryStatus, MegabytesAreRoundedAndGroupedByThousands) {
    const struct {
        uint64_t available, total;
        const char* text;
    } cases[] = {
        {1536 * kMb + 5, 16384 * kMb, "TESTER    1,536Mb RAM Free (from 16,384MB)"},
        {kMb - 1, 512 * kMb, "TESTER    1Mb RAM Free (from 512MB)"},     // rounded, not cut
        {kMb / 2 - 1, 512 * kMb, "TESTER    Mb RAM Free (from 512MB)"},  // 0 prints nothing
        {0, 0, "TESTER    Mb RAM Free (from MB)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MemoryStatusText("TESTER", {c.total, c.available}), c.text) << c.available;
    }
}

TEST(MemoryStatus, MemInfoGivesTotalAndAvailableInBytes) {
    const MemoryStatus m = ParseMemInfo(
        "MemTotal:       16384000 kB\nMemFree:          100 kB\nMemAvailable:    8192000 kB\n");
    EXPECT_EQ(m.totalBytes, 16384000ull * 1024);
    EXPECT_EQ(m.availableBytes, 8192000ull * 1024);
    // A key must be a whole line's start: "MemAvailableX" or a key inside a line do not count.
    const MemoryStatus other = ParseMemInfo("XMemTotal: 5 kB\nMemAvailableX: 7 kB\n");
    EXPECT_EQ(other.totalBytes, 0u);
    EXPECT_EQ(other.availableBytes, 0u);
    EXPECT_EQ(ParseMemInfo("").totalBytes, 0u);
}

}  // namespace
}  // namespace amplora::app
