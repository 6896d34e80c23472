#include "tools/reverse_pcr.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "tools/insilico_fixture.hpp"
#include "tools/inverted_repeats.hpp"
#include "tools/reverse_pcr_report.hpp"

namespace amplora::tools {
namespace {

using testing::Anti;
using testing::kForward;
using testing::RandomBases;

// kForward at 101..120 and its reverse complement `gap` bases further on, each between two
// "a", so that no stretch shifted by a base passes too.
std::string InvertedRepeat(size_t gap, std::string copy = kForward) {
    return RandomBases(99, 31) + "a" + kForward + "a" + RandomBases(gap - 2, 32) + "a" +
           Anti(copy) + "a" + RandomBases(99, 33);
}

ReversePcrResult Scan(const std::string& dna, ReversePcrParameters parameters = {}) {
    seq::SequenceTable table;
    table.Append({">s \r\n", dna, ""});
    base::NullProgress progress;
    return RunReversePcr(table, parameters, progress);
}

TEST(InvertedRepeatSearch, OneRepeatWithinTheProductLength) {
    // The copy covers 321..340: a product of 240 bases.
    const std::string dna = InvertedRepeat(200);
    struct Case {
        int32_t maxProduct;
        size_t pairs;
    } cases[] = {{5000, 1}, {239, 1}, {238, 0}};
    for (const Case& c : cases) {
        const auto pairs = InvertedRepeatSearch(dna, 10, 20, c.maxProduct, 75, 0);
        ASSERT_EQ(pairs.size(), c.pairs) << c.maxProduct;
        if (c.pairs == 0) continue;
        EXPECT_EQ(pairs[0].first, 101);
        EXPECT_EQ(pairs[0].second, 340);
        EXPECT_EQ(pairs[0].length, 20);
        EXPECT_EQ(pairs[0].similarity, 100);
    }
}

// Two copies downstream of one stretch: the farther first, both within the product length,
// and the nearer one found although the farther lies beyond it.
TEST(InvertedRepeatSearch, FartherCopiesFirstAndNearOnesBeyondTheLimit) {
    // "a" before the stretch and after its copies: no seed reaches beyond them.
    const std::string dna = RandomBases(99, 34) + "a" + kForward + RandomBases(100, 35) +
                            Anti(kForward) + "a" + RandomBases(2999, 36) + Anti(kForward) + "a" +
                            RandomBases(99, 37);
    const auto both = InvertedRepeatSearch(dna, 10, 20, 5000, 75);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].second, 3260);
    EXPECT_EQ(both[1].second, 240);
    const auto near = InvertedRepeatSearch(dna, 10, 20, 1000, 75);
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(near[0].second, 240);
}

TEST(InvertedRepeatSearch, MismatchesAtTheThreePrimeEnd) {
    std::string copy = kForward;
    copy[16] = copy[16] == 'a' ? 'c' : 'a';  // in the stretch's last 7 columns
    const std::string dna = InvertedRepeat(200, copy);
    EXPECT_TRUE(InvertedRepeatSearch(dna, 10, 20, 5000, 75, 0).empty());
    const auto one = InvertedRepeatSearch(dna, 10, 20, 5000, 75, 1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].similarity, 95);
    EXPECT_EQ(InvertedRepeatSearch(dna, 10, 20, 5000, 75).size(), 1u);
}

TEST(InvertedRepeatSearch, ShortSequences) {
    EXPECT_TRUE(InvertedRepeatSearch("acgtacg", 10, 20, 5000, 75).empty());
    EXPECT_TRUE(InvertedRepeatSearch("", 10, 20, 5000, 75).empty());
    EXPECT_TRUE(InvertedRepeatSearch("acgtacgtac", 10, 20, 5000, 75).empty());
    // A hairpin: its stem found with the native-beacon values; a primer length beyond the
    // sequence becomes its length - 1, which the stem's loop breaks.
    const std::string hairpin = "ggatcacagtaaaactgtgatcc";
    const auto stem = InvertedRepeatSearch(hairpin, 5, 6, 55, 80);
    ASSERT_FALSE(stem.empty());
    EXPECT_EQ(stem[0].first, 1);
    EXPECT_EQ(stem[0].second, 23);
    EXPECT_EQ(stem[0].length, 6);
    EXPECT_TRUE(InvertedRepeatSearch(hairpin, 5, 40, 55, 80).empty());
}

// The scan searches a sequence once, however many windows are complex, and leaves one without
// a complex window alone.
TEST(ReversePcr, ScanReportsEachRepeatOnce) {
    const ReversePcrResult result = Scan(InvertedRepeat(200));
    ASSERT_EQ(result.sequences.size(), 1u);
    EXPECT_EQ(result.sequences[0].pairs.size(), 1u);
    std::string plain(400, 'a');
    plain.replace(50, 20, kForward).replace(300, 20, Anti(kForward));
    EXPECT_EQ(Scan(plain).sequences[0].pairs.size(), 1u);
    EXPECT_TRUE(Scan(std::string(400, 'a')).sequences[0].pairs.empty());
}

TEST(ReversePcr, PanelCorrections) {
    ReversePcrParameters p{5, 120, -1, 20000};
    const auto corrections = CorrectReversePcr(p);
    EXPECT_EQ(corrections.size(), 4u);
    EXPECT_EQ(p.ReverseLen, 20);
    EXPECT_EQ(p.ReverseSim, 75);
    EXPECT_EQ(p.ReverseMis, 0);
    EXPECT_EQ(p.ReverseProduct, 3000);
    ReversePcrParameters fine{50, 50, 3, 20};
    EXPECT_TRUE(CorrectReversePcr(fine).empty());
}

TEST(ReversePcr, ReportShowsProductsPalindromesAndNone) {
    ReversePcrResult result;
    result.sequences.push_back({">rep \r\n", InvertedRepeat(200), {{101, 340, 20, 100}}});
    result.sequences.push_back({">pal \r\n", "ggatcacagtactgtgatcc", {{1, 20, 12, 100}}});
    result.sequences.push_back({">none \r\n", "acgt", {}});
    std::ostringstream out;
    WriteReversePcrReport(out, result);
    const std::string text = out.str();
    EXPECT_THAT(text,
                ::testing::HasSubstr("Position:  101 -> 120  321 <= 340  Similarity=100.0%\r\n"
                                     "PCR product size:  240 bp"));
    EXPECT_THAT(text, ::testing::HasSubstr("Palindrome"));
    EXPECT_THAT(text, ::testing::HasSubstr(">none \r\n\r\nNONE\r\n"));
}

}  // namespace
}  // namespace amplora::tools
