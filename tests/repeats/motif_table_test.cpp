/*
 * Checks the repeat motif table. It has 316 rows ordered by unit length, with 4, 12, 60 and 240
 * units of lengths one to four. Each unit is unique, and MotifIndex finds each unit at its own
 * row. Words that are no unit give -1.
 */
#include "repeats/motif_table.hpp"

#include <gtest/gtest.h>

#include <set>

namespace amplora::repeats {
namespace {

TEST(MotifTableTest, HoldsEveryClassInTableOrder) {
    const auto& table = MotifTable();
    ASSERT_EQ(table.size(), 316u);
    // These counts are indexed directly by unit length, 1 to 4.
    int perClass[5] = {};
    std::set<std::string> seen;
    for (size_t i = 0; i < table.size(); ++i) {
        const RepeatMotif& motif = table[i];
        ++perClass[motif.unitLength];
        // The text is the unit repeated unitCount times; for example, row 0 is a six times.
        EXPECT_EQ(motif.text.size(), static_cast<size_t>(motif.unitLength * motif.unitCount));
        EXPECT_TRUE(seen.insert(std::string(motif.Unit())).second) << motif.text;
        EXPECT_EQ(MotifIndex(motif.Unit()), static_cast<int32_t>(i));
        if (i > 0) {
            EXPECT_GE(motif.unitLength, table[i - 1].unitLength);
        }
    }
    // 12 = 16 − 4 and 240 = 256 − 16, matching that aa and aaaa are no units.
    EXPECT_EQ(perClass[1], 4);
    EXPECT_EQ(perClass[2], 12);
    EXPECT_EQ(perClass[3], 60);
    EXPECT_EQ(perClass[4], 240);
}

TEST(MotifTableTest, RowsFollowTheLetterOrder) {
    const auto& table = MotifTable();
    struct Row {
        size_t index;
        const char* text;
    };
    const Row rows[] = {
        {0, "aaaaaa"},
        {3, "gggggg"},
        {4, "atatatatatat"},
        {5, "acacacacacac"},
        {15, "gcgcgcgcgcgc"},
        {16, "aataataataataataat"},
        {75, "ggcggcggcggcggcggc"},
        {76, "aaataaataaataaataaat"},
        {315, "gggcgggcgggcgggcgggc"},
    };
    for (const Row& row : rows) EXPECT_EQ(table[row.index].text, row.text) << row.index;
}

TEST(MotifTableTest, WordsThatAreNoUnit) {
    // The repeats atat and aaaa, n, capitals and the empty word all give -1.
    for (const char* word : {"", "aa", "atat", "aaaa", "n", "ant", "atcgg", "A"}) {
        EXPECT_EQ(MotifIndex(word), -1) << word;
    }
}

}  // namespace
}  // namespace amplora::repeats
