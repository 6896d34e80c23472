#include <gtest/gtest.h>

#include <string>

#include "oligo/annealing_range.hpp"
#include "oligo/binding_sites.hpp"
#include "oligo/dimer_search.hpp"
#include "oligo/primer_quality.hpp"
#include "oligo/triplet_complexity.hpp"
#include "seq/alphabet.hpp"

namespace amplora::oligo {
namespace {

TEST(TripletComplexity, DistinctTripletsCountOnce) {
    struct Case {
        const char* text;
        int32_t expected;
    } cases[] = {
        {"aaaaaaaaaa", 1}, {"acgtacgt", 12},  // acg cgt gta tac
        {"aac", 2},        {"acnacg", 3},     // stretches with n add nothing
        {"ACG", 0},        {"ac", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(TripletComplexity(c.text), c.expected) << c.text;
}

TEST(TripletComplexity, TableOrderAndWeights) {
    const auto& table = TripletTable();
    EXPECT_EQ(table[0].triplet, "ata");
    EXPECT_EQ(table[0].weight, 2);
    EXPECT_EQ(table[11].triplet, "aaa");
    EXPECT_EQ(table[11].weight, 1);
    EXPECT_EQ(table[63].triplet, "act");
    EXPECT_EQ(table[63].weight, 3);
}

// Expected scores worked out by hand from the scoring steps: triplet complexity, end-motif
// bonuses, self-dimers, composition penalties and the three reference-condition Tm terms.
TEST(PrimerQuality, Scores) {
    struct Case {
        const char* oligo;
        int32_t expected;
    } cases[] = {
        // No self-dimer: 39 + 19 + 40 - composition + Tm terms = 121.50.
        {"agcttgcatgcctgcaggtc", 121},
        // Its only self-dimer pairs the 3' end (gcgatcgc): the 49 + 12 points gathered before
        // are lost; 65.95.
        {"tgacctgaagtcaggcgatcgc", 66},
        // Far below zero: the floor is 5.
        {"aaaaaaaaaaaaaaaaaaaa", 5},
        // Length rules, whatever the bases.
        {"acgtacgtacgtacgtacgtacgtacgtacgtacgtacgtacgtacgtacgtacgtacgt", 80},
        {"acgtacgtacgtacgtacgtacgtacgtacgtacgtacgtacgtacgtacg", 80},
        {"ggggggggggg", 44},
        {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(PrimerQuality(c.oligo), c.expected) << c.oligo;

    DimerHits self = FindDimers("tgacctgaagtcaggcgatcgc", "tgacctgaagtcaggcgatcgc", 85, 7, 10);
    ASSERT_EQ(self.count, 1);
    EXPECT_EQ(self.hit[0].Category, kEnd3Dimer);
}

constexpr const char* kPrimer = "agcttgcatgcctgcaggtc";
const std::string kFiller = "tttttttttttttttttttt";

std::string AntiPrimer() {
    return seq::StrandConvert(kPrimer, seq::kAntiReverse);
}

// The primer with the bases at the given 0-based positions changed.
std::string Mutated(std::string text, std::initializer_list<int> positions) {
    for (int p : positions) text[p] = text[p] == 'a' ? 'c' : 'a';
    return text;
}

TEST(BindingSiteCount, BothStrandsWithMismatchRules) {
    struct Case {
        const char* what;
        std::string templ;
        std::string primer;
        int32_t mismatch3;
        double similarity;
        int32_t expected;
    } cases[] = {
        {"9-base primer", kFiller + kPrimer + kFiller, "agcttgcat", 2, 80, 0},
        {"template of 9", "agcttgcat", kPrimer, 2, 80, 0},
        {"one exact copy", kFiller + kPrimer + kFiller, kPrimer, 2, 80, 1},
        {"two copies", kFiller + kPrimer + kFiller + kPrimer + kFiller, kPrimer, 2, 80, 2},
        {"a copy on the other strand", kFiller + AntiPrimer() + kFiller, kPrimer, 2, 80, 1},
        {"one inner mismatch", kFiller + Mutated(kPrimer, {9}) + kFiller, kPrimer, 2, 80, 1},
        {"one inner mismatch at 100 %", kFiller + Mutated(kPrimer, {9}) + kFiller, kPrimer, 2, 100,
         0},
        {"three 3'-end mismatches, two allowed", kFiller + Mutated(kPrimer, {14, 16, 18}) + kFiller,
         kPrimer, 2, 80, 0},
        {"three 3'-end mismatches, three allowed",
         kFiller + Mutated(kPrimer, {14, 16, 18}) + kFiller, kPrimer, 3, 80, 1},
        {"the 5' end hangs off the template start", std::string(kPrimer).substr(5) + kFiller,
         kPrimer, 2, 80, 1},
        // On the other strand the hanging end is the 3' end; the padding counts as mismatches.
        {"the 3' end hangs off the template start", AntiPrimer().substr(5) + kFiller, kPrimer, 2,
         80, 0},
        // The laid primer ends one base before the template end: only its own 20 bases count.
        {"a mismatched copy one base before the end",
         kFiller + seq::StrandConvert(Mutated(kPrimer, {9}), seq::kAntiReverse) + "t", kPrimer, 2,
         92, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BindingSiteCount(c.templ, c.primer, c.mismatch3, c.similarity), c.expected)
            << c.what;
    }
}

TEST(AnnealingRange, FiveDegreeWindow) {
    AnnealingTemperatures range = AnnealingRange(60.0f);
    EXPECT_FLOAT_EQ(range.lower, 60.0f);
    EXPECT_FLOAT_EQ(range.upper, 65.0f);
}

}  // namespace
}  // namespace amplora::oligo
