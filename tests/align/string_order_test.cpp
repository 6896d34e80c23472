/*
 * Checks StringOrder::Visit against a brute-force scan. Random sets of seed strings, packed close
 * or spread over a span of 3 billion, are queried for windows of starts and a minimal end. Between
 * queries some strings are removed, so the visited set must track both the alive threshold and the
 * removals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "align/string_order.hpp"

namespace amplora::align::detail {
namespace {

// The strings StringOrder::Visit must meet, found by looking at every string.
std::vector<size_t> Expected(const std::vector<SeedString>& strings, const std::vector<bool>& live,
                             int64_t firstStart, int64_t lastStart, int64_t minEnd) {
    // A string is expected when it is live, its start1 lies in [firstStart, lastStart], and start1
    // + length reaches minEnd.
    std::vector<size_t> found;
    for (size_t i = 0; i < strings.size(); ++i) {
        const SeedString& s = strings[i];
        if (live[i] && s.start1 >= firstStart && s.start1 <= lastStart &&
            s.start1 + s.length >= minEnd) {
            found.push_back(i);
        }
    }
    return found;
}

// Strings packed close together (a text against itself) and strings scattered over a
// genome-sized side 1 (a short query against a long list), with equal starts, short and long
// strings, dropped ones and removals on the way.
TEST(StringOrder, VisitsExactlyTheLiveStringsOfTheWindow) {
    std::mt19937 rng(4242);
    // The spans go from a single position to 3 billion, so starts exceed the 32-bit range.
    const int64_t spans[] = {1, 40, 1000, 6'000'000, 3'000'000'000};
    for (int round = 0; round < 60; ++round) {
        const int64_t span = spans[round % 5];
        const size_t count = 1 + rng() % 200;
        std::vector<SeedString> strings;
        for (size_t i = 0; i < count; ++i) {
            const int64_t start = 1 + static_cast<int64_t>(rng() % static_cast<uint64_t>(span));
            const int64_t length = static_cast<int64_t>(rng() % 3 == 0 ? rng() % 400 : rng() % 70);
            // Subtracting 5 yields lengths from -5 up, so some strings fall at or below the alive
            // threshold of 3.
            strings.push_back({start, static_cast<int64_t>(rng() % 5000), length - 5});
        }
        // Every fourth round duplicates a string, so equal starts and equal strings are covered.
        if (round % 4 == 0) strings.push_back(strings.front());
        const int64_t alive = 3;
        StringOrder order(strings, alive);
        std::vector<bool> live(strings.size());
        // Only strings longer than alive are visited at all.
        for (size_t i = 0; i < strings.size(); ++i) live[i] = strings[i].length > alive;
        for (int query = 0; query < 50; ++query) {
            if (query % 5 == 4) {
                const size_t gone = rng() % strings.size();
                // A removal may hit a string that is already dropped or removed, and it must stay
                // unvisited.
                order.Remove(gone);
                live[gone] = false;
            }
            const SeedString& near = strings[rng() % strings.size()];
            const int64_t firstStart = query % 7 == 0
                                           ? StringOrder::kGone
                                           : near.start1 - static_cast<int64_t>(rng() % 90);
            const int64_t lastStart = near.start1 + static_cast<int64_t>(rng() % 90);
            const int64_t minEnd = near.start1 + static_cast<int64_t>(rng() % 120) - 20;
            std::vector<size_t> visited;
            // The visiting order is not checked; the indices are sorted before comparison.
            order.Visit(firstStart, lastStart, minEnd, [&](size_t i, const SeedString& s) {
                EXPECT_EQ(s.start1, strings[i].start1);
                visited.push_back(i);
                return false;
            });
            std::sort(visited.begin(), visited.end());
            ASSERT_EQ(visited, Expected(strings, live, firstStart, lastStart, minEnd))
                << "round " << round << " query " << query;
        }
    }
}

}  // namespace
}  // namespace amplora::align::detail
