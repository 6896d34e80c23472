/*
 * Tests CheckTwoOligos on two oligo fields with default parameters and reaction conditions. The
 * checks cover the summary lines T1 and T2, the three-line drawing lolig1, Lchane and lolig2, and
 * the annealing range Ta1. Helpers read numbers back out of these strings, so several tests check
 * relations between values rather than fixed text. The cases also cover how field cleaning, empty
 * fields, oligo length thresholds and self-complementary oligos change what is shown.
 */
#include "tools/two_oligo_check.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <charconv>
#include <string>

namespace amplora::tools {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

TwoOligoOutputs Check(std::string_view one, std::string_view two) {
    return CheckTwoOligos(one, two, TwoOligoParameters{}, oligo::ReactionConditions{});
}

// The number after `key` in a summary ("Tm=" gives 61.4).
float ValueAfter(const std::string& text, const std::string& key) {
    const auto at = text.find(key);
    // On a failed parse, from_chars leaves `value` at 0. "Tm=" finds the Tm and not Tm10, since
    // "Tm10=" does not contain "Tm=".
    EXPECT_NE(at, std::string::npos) << key << " in " << text;
    float value = 0;
    const char* first = text.data() + at + key.size();
    std::from_chars(first, text.data() + text.size(), value);
    return value;
}

// The low and high ends of "Optimal PCR Annealing Ta=low...high".
std::pair<float, float> Range(const std::string& ta) {
    const std::string prefix = "Optimal PCR Annealing Ta=";
    EXPECT_THAT(ta, StartsWith(prefix));
    // The low end is read after the prefix and the high end after "...".
    return {ValueAfter(ta, prefix), ValueAfter(ta, "...")};
}

TEST(TwoOligoCheck, PairOfPrimersShowsSummariesCrossDimerAndAnnealing) {
    const auto out = Check("CTGACGTAGCATCAGTGCCAGGTAC", "tgcacttgagcatcgtacctggcac");
    EXPECT_EQ(out.T1, "25nt  Tm=61.4 Tm10=37.1 CG%=56.0 MW=7667 Quality=119.0  No Dimer");
    EXPECT_EQ(out.T2, "25nt  Tm=63.4 Tm10=37.1 CG%=56.0 MW=7618 Quality=118.0  No Dimer");
    EXPECT_EQ(out.lolig1, "5-ctgacgtagcatcagtgccaggtac->");
    // Bars mark paired columns between oligo 1, drawn 5' to 3', and oligo 2, drawn reversed with
    // its 5' end on the right.
    EXPECT_EQ(out.Lchane, "                |||||||||||              ");
    EXPECT_EQ(out.lolig2, "              <-cacggtccatgctacgagttcacgt-5");
    // The lower Tm decides: 0.3 * 61.4 + 42 and + 47.
    EXPECT_EQ(out.Ta1, "Optimal PCR Annealing Ta=60.4...65.4");
}

TEST(TwoOligoCheck, AnnealingRangeFollowsWhichOligosAreLongEnough) {
    const std::string longOligo = "agtccgatcgatcctagca";
    struct Case {
        const char* what;
        std::string one, two;
        float offset;  // low end = 0.3 * Tm + offset, from the oligo named by `fromTwo`
        bool fromTwo;
    };
    const Case cases[] = {
        {"oligo 1 alone", longOligo, "", 42, false},
        {"oligo 2 of six bases has no Tm", longOligo, "acgtgc", 42, false},
        {"oligo 2 alone sits two degrees lower", "", longOligo, 40, true},
        {"oligo 1 of six bases", "acgtgc", longOligo, 40, true},
    };
    for (const auto& c : cases) {
        const auto out = Check(c.one, c.two);
        const float tm = ValueAfter(c.fromTwo ? out.T2 : out.T1, "Tm=");
        const auto [low, high] = Range(out.Ta1);
        // Tm and Ta are each printed to one decimal, so the low end can be off by up to 0.3 * 0.05
        // + 0.05 = 0.065.
        EXPECT_NEAR(low, 0.3f * tm + c.offset, 0.07f) << c.what;
        // Both ends are rounded, so the width of 5 can be off by up to 0.1.
        EXPECT_NEAR(high - low, 5.0f, 0.11f) << c.what;
    }
    EXPECT_EQ(Check("acgtg", "acgtgc").Ta1, "");  // neither has 7 bases
}

TEST(TwoOligoCheck, Oligo1GetsFiguresFromFiveBasesOligo2FromSeven) {
    // In field 1, five bases give composition, weight, quality and the self test but no Tm; six
    // bases add Tm.
    EXPECT_EQ(Check("gctaa", "ttagagtg").T1, "5nt  CG%=40.0 MW=1487 Quality=20.0  No Dimer");
    EXPECT_THAT(Check("gatgcg", "").T1, StartsWith("6nt  Tm=12.5 Tm10=12.5 CG%=66.7"));

    // The same short oligos in field 2: composition and weight only, no self test.
    for (const char* shortOligo : {"gctaa", "gatgcg"}) {
        const auto out = Check("", shortOligo);
        EXPECT_THAT(out.T2, Not(HasSubstr("Tm"))) << shortOligo;
        EXPECT_THAT(out.T2, Not(HasSubstr("Quality="))) << shortOligo;
        EXPECT_THAT(out.T2, Not(HasSubstr("Dimer"))) << shortOligo;
    }
    EXPECT_THAT(Check("acgtgc", "").T1, HasSubstr("Dimer"));  // self test from 5 bases
    EXPECT_THAT(Check("", "acgtgca").T2, HasSubstr("Quality="));
}

TEST(TwoOligoCheck, FieldsAreCleanedAndEmptyFieldsClearTheirLabels) {
    // Cleaning drops blanks, digits, '-' and line breaks and lowers the case, so this field reads
    // as acgtacgt.
    EXPECT_EQ(Check("AC GT-12 ac\r\ngt", "").T1, Check("acgtacgt", "").T1);
    // Blanks and digits only clean to an empty field, and with both fields empty every output
    // string is cleared.
    const auto empty = Check(" 123 ", "");
    for (const std::string* label :
         {&empty.T1, &empty.T2, &empty.lolig1, &empty.Lchane, &empty.lolig2, &empty.Ta1}) {
        EXPECT_EQ(*label, "");
    }
}

TEST(TwoOligoCheck, SelfComplementaryOligoIsShownCutTo140Columns) {
    std::string palindrome;
    for (int i = 0; i < 25; ++i) palindrome += "gaattc";  // 150 bases, its own complement
    const auto out = Check(palindrome, "");
    EXPECT_THAT(out.T1, EndsWith(" 3'-end dimer"));
    // "5-" plus 150 bases makes 152 characters, cut to 140.
    EXPECT_EQ(out.lolig1.size(), 140u);
    EXPECT_EQ(out.lolig1, ("5-" + palindrome).substr(0, 140));
    // Two blanks stand under "5-", then 138 bars fill the rest of the 140 columns.
    EXPECT_EQ(out.Lchane, "  " + std::string(138, '|'));
}

}  // namespace
}  // namespace amplora::tools
