#include "oligo/dimer_search.hpp"

#include <gtest/gtest.h>

#include <string>

#include "seq/alphabet.hpp"

namespace amplora::oligo {
namespace {

std::string ReverseComplement(const std::string& text) {
    return seq::StrandConvert(text, seq::kAntiReverse);
}

TEST(DimerSearch, FullDuplexOfASelfComplementaryOligo) {
    DimerList records;
    const std::string oligo = "ggatccggatcc";
    ASSERT_EQ(DimerSearch(oligo, oligo, 80, 7, 10, records, true), 1);
    EXPECT_EQ(records[1].TopLine, "5-ggatccggatcc->");
    EXPECT_EQ(records[1].PairLine, "  ||||||||||||");
    EXPECT_EQ(records[1].BottomLine, "<-cctaggcctagg-5");
    EXPECT_EQ(records[1].Category, kEnd3Dimer);
    EXPECT_EQ(records[0].TopLine, records[1].TopLine);
    EXPECT_EQ(records[0].Category, kEnd3Dimer);
}

// A over its partner shifted right (posA 3, posB 1) and left (posA 1, posB 3).
TEST(DimerSearch, PictogramsLineUpThePairedBases) {
    DimerList records;
    // B is the reverse complement of gacctgca: A's last eight bases pair with all of B.
    ASSERT_EQ(DimerSearch("ttgacctgca", "tgcaggtc", 80, 6, 10, records, true), 1);
    EXPECT_EQ(records[1].TopLine, "5-ttgacctgca->");
    EXPECT_EQ(records[1].PairLine, "    ||||||||");
    EXPECT_EQ(records[1].BottomLine, "  <-ctggacgt-5");
    EXPECT_EQ(records[1].Category, kEndToEnd);

    ASSERT_EQ(DimerSearch("gacctgcatt", ReverseComplement("ccgacctgca"), 80, 6, 8, records, true),
              1);
    EXPECT_EQ(records[1].TopLine, "  5-gacctgcatt->");
    EXPECT_EQ(records[1].PairLine, "    ||||||||");
    EXPECT_EQ(records[1].BottomLine, "<-ggctggacgt-5");
    EXPECT_EQ(records[1].Category, kInternalDimer);
}

struct DimerCase {
    const char* what;
    std::string a;
    std::string b;
    float similarity;
    int internalMin;
    int expectedCount;
    uint8_t expectedCategory;  // of duplex 1
};

// A 10-base stretch s between t's, against a partner whose reverse complement holds the
// variant v of s between a's, so only s can pair.
DimerCase Internal(const char* what, const char* s, const char* v, float similarity,
                   int internalMin, int count) {
    std::string bPrime = std::string("aaaaaa") + v + "aaaaaa";
    return {what,
            std::string("tttttt") + s + "tttttt",
            ReverseComplement(bPrime),
            similarity,
            internalMin,
            count,
            kInternalDimer};
}

TEST(DimerSearch, SeedsExtensionsAndCategories) {
    const DimerCase cases[] = {
        Internal("10 bases, one mismatch (90 %)", "gcacgagcta", "gcacgtgcta", 85, 10, 1),
        Internal("10 bases, two isolated mismatches (80 %)", "gcacgagcta", "gcacgtgtta", 85, 10, 0),
        Internal("two mismatches side by side end the extension", "gcacgagcta", "gcacgttcta", 50,
                 10, 0),
        Internal("8 paired bases, internal minimum 10", "gcacgagc", "gcacgagc", 80, 10, 0),
        Internal("8 paired bases, internal minimum 8", "gcacgagc", "gcacgagc", 80, 8, 1),
        {"no five complementary bases", "aaaaaaaaaaaa", "aaaaaaaaaaaa", 80, 10, 0, 0},
        // The oligo's two ends pair with each other: posA = posB = 1.
        {"hairpin of the two ends", "gaccagtttttttttactggtc", "gaccagtttttttttactggtc", 80, 10, 1,
         kEndToEnd},
        // A 3' end of 8 bases pairs with an inner stretch of the partner.
        {"3'-end dimer", "ttttttttttgcacgagc", ReverseComplement("gcacgagcaaaaaaaaaa"), 80, 10, 1,
         kEnd3Dimer},
    };
    for (const auto& c : cases) {
        DimerList records;
        int count = DimerSearch(c.a, c.b, c.similarity, 7, c.internalMin, records, false);
        EXPECT_EQ(count, c.expectedCount) << c.what;
        if (count > 0) {
            EXPECT_EQ(records[1].Category, c.expectedCategory) << c.what;
            EXPECT_TRUE(records[1].TopLine.empty()) << c.what;
        }
        EXPECT_EQ(FindDimers(c.a, c.b, c.similarity, 7, c.internalMin).count, count) << c.what;
    }
}

TEST(DimerSearch, OligosOverTwoHundredBasesAreNotExamined) {
    std::string palindrome;
    for (int i = 0; i < 50; ++i) palindrome += "gatc";  // 200 bases, self-complementary
    DimerList records;
    EXPECT_EQ(DimerSearch(palindrome, palindrome, 80, 7, 10, records, false), 1);
    EXPECT_EQ(DimerSearch(palindrome + "a", palindrome, 80, 7, 10, records, false), 0);
    EXPECT_EQ(DimerSearch(palindrome, "", 80, 7, 10, records, false), 0);
}

// A of 18 copies of an 11-base unit; the partner holds six 6-base pieces of the unit between
// n's, each pairing once per copy at its own offset: 103 duplexes of 6 bases would be found.
TEST(DimerSearch, StopsAtOneHundredDuplexes) {
    std::string a;
    for (int i = 0; i < 18; ++i) a += "aacgtcagtgc";
    const std::string b = "nnnnnnntgcactnnnnttgcacnnnngttgcannnncgttgcnnnnacgttgnnnngacgttnn";
    DimerList records;
    ASSERT_EQ(DimerSearch(a, b, 80, 6, 6, records, true), kMaxDimers);
    for (int i = 1; i <= kMaxDimers; ++i) {
        EXPECT_NE(records[i].PairLine.find("||||||"), std::string::npos) << i;
    }
    EXPECT_EQ(FindDimers(a.substr(0, 17 * 11), b, 80, 6, 6).count, 97);
}

}  // namespace
}  // namespace amplora::oligo
