/*
 * Checks the base similarity and protein score tables: chosen values in both argument orders,
 * symmetry over every pair of protein letters, and a score of 0 for any byte code outside 0..122,
 * so that byte-carrying titles never read past the tables.
 */
#include "align/score_tables.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace amplora::align {
namespace {

TEST(BaseSimilarity, TableValuesBothOrders) {
    struct Case {
        char a, b;
        float value;
    };
    // Only lower-case letters have entries: "AA", gaps, spaces and letters missing from the table
    // all score 0.
    const Case cases[] = {
        {'a', 'a', 1.0f},  {'n', 'n', 1.0f}, {'u', 'u', 0.0f},  {'b', 'n', 0.75f},
        {'d', 'r', 0.66f}, {'a', 'g', 0.5f}, {'c', 't', 0.5f},  {'a', 'c', 0.0f},
        {'a', 'd', 0.33f}, {'t', 'v', 0.3f}, {'a', 'n', 0.25f}, {'r', 'y', 0.0f},
        {'A', 'A', 0.0f},  {'-', 'a', 0.0f}, {' ', ' ', 0.0f},  {'z', 'z', 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BaseSimilarity(c.a, c.b), c.value) << c.a << c.b;
        EXPECT_EQ(BaseSimilarity(c.b, c.a), c.value) << c.b << c.a;
    }
}

TEST(ProteinScore, Blosum62WithAmbiguityLetters) {
    struct Case {
        char a, b;
        int score;
    };
    const Case cases[] = {
        {'w', 'w', 11}, {'c', 'c', 9}, {'a', 'a', 4},  {'i', 'v', 3},  {'w', 'f', 1},
        {'d', 'l', -4}, {'b', 'b', 6}, {'b', 'd', 6},  {'b', 'e', 2},  {'z', 'z', 5},
        {'b', 'z', 2},  {'z', 'k', 1}, {'x', 'x', -1}, {'x', 'w', -1}, {'x', 'b', -1},
        {'x', '-', 0},  {'a', '*', 0}, {'A', 'A', 0},  {'j', 'j', 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProteinScore(c.a, c.b), c.score) << c.a << c.b;
        EXPECT_EQ(ProteinScore(c.b, c.a), c.score) << c.b << c.a;
    }
    // Every pair among these 23 letters is checked, not only the listed cases.
    const std::string_view letters = "arndcqeghilkmfpstwyvbzx";
    for (char a : letters) {
        for (char b : letters) EXPECT_EQ(ProteinScore(a, b), ProteinScore(b, a)) << a << b;
    }
}

// Titles carry any byte: codes from 123 up, and negative chars, score 0 without reading past
// the tables.
TEST(ScoreTables, CodesOutsideTheTablesScoreZero) {
    // Covers the negative char values and the codes 123..255, skipping the range the tables hold.
    for (int code = -128; code < 256; ++code) {
        const char c = static_cast<char>(code);
        if (code >= 0 && code <= 122) continue;
        EXPECT_EQ(BaseSimilarity(c, 'a'), 0.0f) << code;
        EXPECT_EQ(BaseSimilarity(c, c), 0.0f) << code;
        EXPECT_EQ(ProteinScore(c, 'w'), 0) << code;
        EXPECT_EQ(ProteinScore('x', c), 0) << code;
    }
}

}  // namespace
}  // namespace amplora::align
