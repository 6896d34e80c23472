/*
 * Tests the search for multiplex sets, each made of one primer pair per sequence group. No two
 * pairs in a set may conflict, and with size control their product lengths must differ by at least
 * the minimal difference. PairConflictTable stores symmetric conflicts between 1-based pair
 * numbers, and MultiplexGroups turns cumulative group ends into pair ranges. SearchMultiplexSets
 * returns a count and a text of the sets that start from a given pair of group 1. The brute-force
 * AllSetsInOrder enumerator is compared with the search on random panels.
 */
#include "design/multiplex_sets.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace amplora::design {
namespace {

// Groups from their sizes: {1, 2} gives group 1 = pair 1, group 2 = pairs 2..3.
MultiplexGroups GroupsOfSizes(std::initializer_list<int32_t> sizes) {
    MultiplexGroups groups;
    // Each size is added to the last cumulative end: {2, 1, 3} gives ends 0, 2, 3, 6, so group 3
    // holds pairs 4 to 6.
    for (int32_t size : sizes) groups.ends.push_back(groups.ends.back() + size);
    return groups;
}

TEST(PairConflictTableTest, HoldsPairsBeyondTwoThousandBothWays) {
    // Pair numbers run from 1 to the table size. Set marks both orders, and a pair never conflicts
    // with itself, even at the last number, 3000.
    PairConflictTable table(3000);
    table.Set(2500, 2999);
    EXPECT_TRUE(table.Get(2500, 2999));
    EXPECT_TRUE(table.Get(2999, 2500));
    EXPECT_FALSE(table.Get(2500, 2998));
    EXPECT_FALSE(table.Get(1, 1));
    EXPECT_FALSE(table.Get(3000, 3000));
}

TEST(MultiplexGroupsTest, FindsTheGroupOfAPair) {
    MultiplexGroups groups = GroupsOfSizes({2, 1, 3});
    struct Case {
        int32_t pair, group;
    };
    for (Case c :
         {Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{4, 3}, Case{6, 3}, Case{7, 0}, Case{0, 0}}) {
        EXPECT_EQ(groups.GroupOf(c.pair), c.group) << "pair " << c.pair;
    }
}

TEST(SearchMultiplexSetsTest, TwoCompatiblePairsMakeOneSet) {
    PairConflictTable conflicts(2);
    std::vector<int32_t> lengths{250, 310};
    // Nothing conflicts and the lengths lie 60 apart, so the one set is written as the pair
    // numbers joined by '-', the product lengths in parentheses, and a ';'.
    MultiplexSetsFound found =
        SearchMultiplexSets(conflicts, GroupsOfSizes({1, 1}), lengths, MultiplexSetRules{}, 1);
    EXPECT_EQ(found.count, 1);
    EXPECT_EQ(found.text, "1-2(250 310);");
}

TEST(SearchMultiplexSetsTest, SizeControlKeepsProductsApart) {
    struct Case {
        int32_t second;
        bool sizeControl;
        std::string expected;
    };
    // With a minimal difference of 10, gaps of 9 (309 and 291) are rejected and a gap of exactly
    // 10 is kept; without size control, 309 passes.
    for (const Case& c : {Case{309, true, ""}, Case{310, true, "1-2(300 310);"},
                          Case{291, true, ""}, Case{309, false, "1-2(300 309);"}}) {
        PairConflictTable conflicts(2);
        std::vector<int32_t> lengths{300, c.second};
        MultiplexSetRules rules{.sizeControl = c.sizeControl, .minSizeDiff = 10, .limit = 99};
        MultiplexSetsFound found =
            SearchMultiplexSets(conflicts, GroupsOfSizes({1, 1}), lengths, rules, 1);
        EXPECT_EQ(found.text, c.expected) << c.second << " sizeControl " << c.sizeControl;
    }
}

TEST(SearchMultiplexSetsTest, ProductsTooCloseEndTheSearchEarly) {
    // Fourteen sequences whose ten products each lie within 9 bases: no set can exist, and
    // the search must not walk the 10^13 sets of pairs before finding that out.
    constexpr int32_t kGroups = 14;
    constexpr int32_t kPairsPerGroup = 10;
    std::vector<int32_t> lengths;
    MultiplexGroups groups;
    for (int32_t g = 0; g < kGroups; ++g) {
        for (int32_t i = 0; i < kPairsPerGroup; ++i) lengths.push_back(300 + i);
        groups.ends.push_back(groups.ends.back() + kPairsPerGroup);
    }
    PairConflictTable conflicts(kGroups * kPairsPerGroup);
    // Every length lies in 300..309, so no two groups can ever be 10 apart and the count is 0.
    MultiplexSetsFound found = SearchMultiplexSets(conflicts, groups, lengths, {}, 1);
    EXPECT_EQ(found.count, 0);
    // Without size control the first sets come at once.
    found = SearchMultiplexSets(conflicts, groups, lengths, {.sizeControl = false}, 1);
    // With size control off nothing is rejected, and collection stops at 100 sets, one past a
    // limit of 99.
    EXPECT_EQ(found.count, 100);
    // The first set takes the first pair of each group (1, 11, ..., 131), all of length 300.
    EXPECT_TRUE(found.text.starts_with("1-11-21-31-41-51-61-71-81-91-101-111-121-131(300 300 "));
}

TEST(SearchMultiplexSetsTest, ConflictsPruneEveryLevelInPairOrder) {
    // Group 1: pairs 1, 2; group 2: pairs 3, 4; group 3: pairs 5, 6.
    PairConflictTable conflicts(6);
    conflicts.Set(1, 3);
    conflicts.Set(4, 5);
    conflicts.Set(2, 6);
    std::vector<int32_t> lengths{100, 200, 300, 400, 500, 600};
    MultiplexGroups groups = GroupsOfSizes({2, 2, 2});
    MultiplexSetRules rules;
    // From pair 1: pair 3 conflicts, so 4 is taken; 4 conflicts with 5, so 6 is taken, and 1-6 is
    // free. From pair 2: 2-3-5 has no conflict, and every other choice hits 2-6 or 4-5.
    EXPECT_EQ(SearchMultiplexSets(conflicts, groups, lengths, rules, 1).text,
              "1-4-6(100 400 600);");
    EXPECT_EQ(SearchMultiplexSets(conflicts, groups, lengths, rules, 2).text,
              "2-3-5(200 300 500);");
}

TEST(SearchMultiplexSetsTest, BlockedLaterGroupLeavesNoSet) {
    PairConflictTable conflicts(3);
    // Pair 1 fits each of pairs 2 and 3 on its own, but these two are the only pairs of groups 2
    // and 3 and they conflict, so no set can be completed.
    conflicts.Set(2, 3);
    std::vector<int32_t> lengths{100, 200, 300};
    MultiplexSetsFound found =
        SearchMultiplexSets(conflicts, GroupsOfSizes({1, 1, 1}), lengths, MultiplexSetRules{}, 1);
    EXPECT_EQ(found.count, 0);
    EXPECT_EQ(found.text, "");
}

TEST(SearchMultiplexSetsTest, StopsOneSetAfterTheLimit) {
    constexpr int32_t kSecondGroup = 150;
    PairConflictTable conflicts(1 + kSecondGroup);
    std::vector<int32_t> lengths{50};
    for (int32_t i = 0; i < kSecondGroup; ++i) lengths.push_back(100 + 20 * i);
    // MultiplexSetLimit(100) gives 99. Group 2's lengths 100, 120, ..., 3080 never come within 20
    // of one another or of 50, so the search stops at the 100th set, pair 101 with length 100 + 20
    // × 99 = 2080.
    MultiplexSetRules rules{.limit = MultiplexSetLimit(100)};
    MultiplexSetsFound found =
        SearchMultiplexSets(conflicts, GroupsOfSizes({1, kSecondGroup}), lengths, rules, 1);
    EXPECT_EQ(found.count, 100);
    EXPECT_TRUE(found.text.ends_with("1-101(50 2080);"));
}

// Every set of one pair per group in the order of the pair numbers, kept when no two of its
// pairs conflict or (with size control) have products closer than the minimal difference;
// collecting stops once more than the limit were found.
MultiplexSetsFound AllSetsInOrder(const PairConflictTable& conflicts, const MultiplexGroups& groups,
                                  const std::vector<int32_t>& lengths,
                                  const MultiplexSetRules& rules, int32_t firstPair) {
    MultiplexSetsFound found;
    // The first set uses the given first pair and then the first pair of every later group.
    std::vector<int32_t> set = {firstPair};
    for (int32_t g = 2; g <= groups.GroupCount(); ++g) set.push_back(groups.First(g));
    // Allows one set beyond the limit to be collected, matching the search's stop rule.
    while (found.count <= rules.limit) {
        bool fits = true;
        for (size_t i = 0; i < set.size(); ++i) {
            for (size_t j = i + 1; j < set.size(); ++j) {
                // Pair numbers are 1-based while lengths are stored 0-based.
                const int32_t gap = std::abs(lengths[set[i] - 1] - lengths[set[j] - 1]);
                fits = fits && !conflicts.Get(set[i], set[j]) &&
                       !(rules.sizeControl && gap < rules.minSizeDiff);
            }
        }
        if (fits) {
            std::string numbers, sizes;
            for (size_t i = 0; i < set.size(); ++i) {
                numbers += (i ? "-" : "") + std::to_string(set[i]);
                sizes += (i ? " " : "") + std::to_string(lengths[set[i] - 1]);
            }
            found.text += numbers + "(" + sizes + ");";
            ++found.count;
        }
        // The next set: the last group that can move on does, the later ones start again.
        size_t i = set.size();
        // Works like an odometer: the entry at i - 1 belongs to group i. Group 1 never moves, so
        // reaching i = 1 means every set has been tried.
        while (i > 1 && set[i - 1] == groups.Last(static_cast<int32_t>(i))) {
            set[i - 1] = groups.First(static_cast<int32_t>(i));
            --i;
        }
        if (i <= 1) break;
        ++set[i - 1];
    }
    return found;
}

TEST(SearchMultiplexSetsTest, FindsWhatTryingEverySetFinds) {
    // Fixed seed, so every run tries the same 300 panels: 2 to 5 groups of 1 to 4 pairs, lengths
    // 100 to 159, conflicts only across groups with chance 1 in 5, size control in about three
    // rounds of four, and limits from 1 to 6.
    std::mt19937 random(17);
    int32_t setsFound = 0;
    for (int round = 0; round < 300; ++round) {
        MultiplexGroups groups;
        const int32_t groupCount = 2 + static_cast<int32_t>(random() % 4);
        for (int32_t g = 0; g < groupCount; ++g) {
            groups.ends.push_back(groups.ends.back() + 1 + static_cast<int32_t>(random() % 4));
        }
        const int32_t pairs = groups.ends.back();
        std::vector<int32_t> lengths;
        for (int32_t p = 0; p < pairs; ++p)
            lengths.push_back(100 + static_cast<int32_t>(random() % 60));
        PairConflictTable conflicts(pairs);
        for (int32_t p = 1; p <= pairs; ++p) {
            for (int32_t q = p + 1; q <= pairs; ++q) {
                if (groups.GroupOf(p) != groups.GroupOf(q) && random() % 5 == 0)
                    conflicts.Set(p, q);
            }
        }
        const MultiplexSetRules rules{.sizeControl = random() % 4 != 0,
                                      .minSizeDiff = 10,
                                      .limit = 1 + static_cast<int32_t>(random() % 6)};
        for (int32_t first = 1; first <= groups.Last(1); ++first) {
            const MultiplexSetsFound expected =
                AllSetsInOrder(conflicts, groups, lengths, rules, first);
            const MultiplexSetsFound found =
                SearchMultiplexSets(conflicts, groups, lengths, rules, first);
            ASSERT_EQ(found.text, expected.text) << "round " << round << " first pair " << first;
            ASSERT_EQ(found.count, expected.count) << "round " << round;
            setsFound += found.count;
        }
    }
    // Makes sure the random panels actually produce sets, so the comparison is not made only
    // between empty results.
    EXPECT_GT(setsFound, 300);
}

TEST(MultiplexSetLimitTest, FallsBackToNinetyNineOutsideItsRange) {
    struct Case {
        double box;
        int32_t limit;
    };
    // 3 gives 2, 100 gives 99, 1001 gives 1000 and 50.5 gives 50, while 0, 2, 2.4 and 1002 fall
    // back to 99.
    for (Case c : {Case{100, 99}, Case{3, 2}, Case{2.4, 99}, Case{2, 99}, Case{1001, 1000},
                   Case{1002, 99}, Case{0, 99}, Case{50.5, 50}}) {
        EXPECT_EQ(MultiplexSetLimit(c.box), c.limit) << c.box;
    }
}

}  // namespace
}  // namespace amplora::design
