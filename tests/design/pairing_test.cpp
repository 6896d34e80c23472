/*
 * Tests PairPrimers, which combines the left and right candidates of one sequence into numbered
 * combinations. The tests cover inclusive product-size limits, inverse PCR mode, the annealing
 * formulas, the quality balance rule, the combination limit and numbering, dropped primers,
 * switched-off reporting and dimer rejection. Candidates are cut from one fixed random 1200-base
 * sequence, with reverse-strand primers stored as reverse complements, so their sites and Tm
 * values are real and repeat on every run.
 */
#include "design/pairing.hpp"

#include <gtest/gtest.h>

#include <string>

#include "oligo/melting_temperature.hpp"
#include "seq/alphabet.hpp"
#include "support/random_dna.hpp"

namespace amplora::design {
namespace {

const std::string& Dna() {
    // Built once on first use and shared by every test.
    static const std::string dna = amplora::testing::RandomDna(11, 1200);
    return dna;
}

// A primer of `length` bases at `position` of Dna(): its text as written, or the reverse
// complement for a primer on the other strand.
PrimerCandidate At(int32_t position, bool direct, int32_t quality = 100, int32_t length = 20) {
    PrimerCandidate c;
    // Positions are 1-based, hence position - 1.
    std::string site = Dna().substr(static_cast<size_t>(position - 1), static_cast<size_t>(length));
    c.Sequence = direct ? site : seq::StrandConvert(site, seq::kAntiReverse);
    c.Position = position;
    c.Direct = direct;
    c.Quality = quality;
    c.Tm = oligo::MeltingTemperature(c.Sequence, oligo::ReactionConditions{});
    c.SequenceIndex = 1;
    return c;
}

SequenceDesign Sequence(std::vector<PrimerCandidate> left, std::vector<PrimerCandidate> right) {
    SequenceDesign s;
    s.SequenceIndex = 1;
    s.LeftPrimers = std::move(left);
    s.RightPrimers = std::move(right);
    s.CombinationLimit = 50;
    return s;
}

TEST(PairingTest, ProductSizeLimitsAreInclusive) {
    struct Case {
        int32_t rightPosition;  // the product runs from 101 to rightPosition + 19
        bool kept;
    };
    // The product length is rightPosition + 20 - 101: 381 gives 300 and 581 gives 500, both kept,
    // while 380 gives 299 and 582 gives 501, both dropped.
    for (Case c : {Case{381, true}, Case{380, false}, Case{581, true}, Case{582, false}}) {
        SequenceDesign s = Sequence({At(101, true)}, {At(c.rightPosition, false)});
        s.MinProductSize = 300;
        s.MaxProductSize = 500;
        PairPrimers(s, Dna(), {}, 1);
        ASSERT_EQ(s.Combinations.size(), c.kept ? 1u : 0u) << c.rightPosition;
        if (!c.kept) continue;
        const Combination& k = s.Combinations[0];
        EXPECT_EQ(k.ProductStart, 101);
        EXPECT_EQ(k.ProductLength, c.rightPosition + 20 - 101);
        EXPECT_EQ(k.CombinationLength(), k.ProductLength);
        EXPECT_FALSE(k.Inverse);
    }
}

TEST(PairingTest, InverseModeKeepsOutwardPairsAndSizesInwardOnes) {
    // Inverse PCR reads the left side on the reverse strand and the right side as written.
    struct Case {
        bool inverseMode;
        int32_t rightPosition;
        size_t combinations;
        bool inverse;
    };
    // The left primer is at 500 on the reverse strand. In inverse mode, a forward primer at 700
    // makes an inverse pair with product length 0 and Ta from InverseAnnealing, while one at 200
    // still gives a regular product from 200 to 519, 320 bases long. Outside inverse mode the pair
    // at 700 is not formed.
    for (Case c : {Case{true, 700, 1, true}, Case{true, 200, 1, false}, Case{false, 700, 0, false},
                   Case{false, 200, 1, false}}) {
        SequenceDesign s = Sequence({At(500, false)}, {At(c.rightPosition, true)});
        s.Inverse = c.inverseMode;
        PairPrimers(s, Dna(), {}, 1);
        ASSERT_EQ(s.Combinations.size(), c.combinations) << c.rightPosition;
        if (c.combinations == 0) continue;
        const Combination& k = s.Combinations[0];
        EXPECT_EQ(k.Inverse, c.inverse);
        if (c.inverse) {
            EXPECT_EQ(k.ProductLength, 0);
            EXPECT_EQ(k.CombinationLength(), k.Number);
            EXPECT_FLOAT_EQ(k.Ta, InverseAnnealing(s.LeftPrimers[0].Tm, s.RightPrimers[0].Tm));
        } else {
            EXPECT_EQ(k.ProductStart, 200);
            EXPECT_EQ(k.ProductLength, 500 + 20 - 200);
        }
    }
}

TEST(PairingTest, AnnealingTemperatureFormulas) {
    // 0.3 × 60 + 0.7 × 80 - 11 = 63. The second case spells out the same form with 58 and 85, and
    // 64 and 60 give 58 for inverse PCR.
    EXPECT_FLOAT_EQ(StandardAnnealing(60, 60, 80), 63.0f);
    EXPECT_FLOAT_EQ(StandardAnnealing(58, 62, 85), 0.3f * 58 + 0.7f * 85 - 11);
    EXPECT_FLOAT_EQ(InverseAnnealing(64, 60), 58.0f);
}

TEST(PairingTest, QualityBalanceStartsAfterSixCombinations) {
    // Eight left primers of quality 40 and one right primer of quality 100: a gap of 60.
    std::vector<PrimerCandidate> left;
    for (int32_t i = 0; i < 8; ++i) left.push_back(At(100 + 40 * i, true, 40));
    for (bool balance : {false, true}) {
        SequenceDesign s = Sequence(left, {At(900, false, 100)});
        PairingRules rules;
        rules.qualitySynchron = balance;
        PairPrimers(s, Dna(), rules, 1);
        // Without the balance rule all eight pairs are kept. With it, the first six pass and the
        // last two are refused for their quality gap of 60.
        EXPECT_EQ(s.Combinations.size(), balance ? 6u : 8u);
    }
}

TEST(PairingTest, LimitNumberingAndSwitchedOffCombinations) {
    std::vector<PrimerCandidate> left = {At(100, true), At(150, true), At(200, true)};
    SequenceDesign s = Sequence(left, {At(800, false)});
    s.CombinationLimit = 2;
    // Numbering starts at the number passed in (7). The limit of 2 keeps the first two left
    // primers in their order, so the second combination uses left index 1.
    PairPrimers(s, Dna(), {}, 7);
    ASSERT_EQ(s.Combinations.size(), 2u);
    EXPECT_EQ(s.Combinations[0].Number, 7);
    EXPECT_EQ(s.Combinations[1].Number, 8);
    EXPECT_EQ(s.Combinations[1].Left, 1);

    // The cleared primer is skipped, so three left primers yield only two pairs even with the
    // limit raised.
    s.LeftPrimers[0].Sequence.clear();  // dropped by group-specific selection
    s.CombinationLimit = 50;
    PairPrimers(s, Dna(), {}, 1);
    EXPECT_EQ(s.Combinations.size(), 2u);

    s.ReportCombinations = false;
    // With reporting off, PairPrimers leaves the combination list empty.
    PairPrimers(s, Dna(), {}, 1);
    EXPECT_TRUE(s.Combinations.empty());
}

TEST(PairingTest, PrimersFormingADimerAreNotPaired) {
    PrimerCandidate left = At(100, true);
    PrimerCandidate right = At(600, false);
    // This right primer pairs with the left one along its whole length, so the pair is refused
    // even though both primers sit at real sites.
    right.Sequence = seq::StrandConvert(left.Sequence, seq::kAntiReverse);  // pairs all along
    SequenceDesign s = Sequence({left}, {right});
    PairPrimers(s, Dna(), {}, 1);
    EXPECT_TRUE(s.Combinations.empty());
}

}  // namespace
}  // namespace amplora::design
