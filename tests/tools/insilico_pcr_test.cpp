/*
 * Tests in silico PCR on templates of seeded random bases, with the two test primers placed at
 * known spots. It covers the product size on either strand, the size limits with and without the
 * forward/reverse restriction, the rule that only facing sites amplify, and primer list parsing
 * and status. RunPcr wraps one template in a table, and RFTest chooses whether only
 * forward/reverse pairs may form products.
 */
#include "tools/insilico_pcr.hpp"

#include <gtest/gtest.h>

#include "tools/insilico_fixture.hpp"
#include "tools/standard_primers.hpp"

namespace amplora::tools {
namespace {

using testing::Anti;
using testing::kForward;
using testing::kReverse;
using testing::RandomBases;

// The final "f" and "r" in these titles make the two primers a forward/reverse pair, unlike the
// titles "one" and "two" further on.
const std::vector<ListedPrimer> kPair = {{">amp f \r\n", kForward}, {">amp r \r\n", kReverse}};

// kForward, then kReverse's binding site `gap` bases further on: a product of gap + 40 bases.
std::string ProductTemplate(size_t gap) {
    // 150 flanking bases lie on each side. The reverse primer's site is written as its reverse
    // complement so that it binds the other strand. For example, gap 60 gives 20 + 60 + 20 = 100.
    return RandomBases(150, 11) + kForward + RandomBases(gap, 12) + Anti(kReverse) +
           RandomBases(150, 13);
}

InSilicoResult RunPcr(const std::string& templ, const std::vector<ListedPrimer>& primers,
                      bool rfTest) {
    seq::SequenceTable table;
    table.Append({">plasmid \r\n", templ, ""});
    InSilicoParameters parameters;
    parameters.RFTest = rfTest;
    base::NullProgress progress;
    return RunInSilicoPcr(table, primers, parameters, {}, progress);
}

// A 100-base product is 100 whichever strand the template gives, with or without F/R pairs.
TEST(InSilicoPcr, ProductSizeOnEitherStrand) {
    for (bool rfTest : {true, false}) {
        for (bool antisense : {false, true}) {
            // Reverse-complementing the template swaps the strands, so the upstream site then
            // belongs to primer 2, the reverse primer.
            const std::string templ = antisense ? Anti(ProductTemplate(60)) : ProductTemplate(60);
            const InSilicoResult result = RunPcr(templ, kPair, rfTest);
            const SequenceSites& s = result.sequences.at(0);
            ASSERT_EQ(s.products.size(), 1u) << rfTest << antisense;
            const SiteRecord& up = s.sites[static_cast<size_t>(s.products[0].upstream)];
            const SiteRecord& down = s.sites[static_cast<size_t>(s.products[0].downstream)];
            EXPECT_EQ(s.products[0].size, 100);
            EXPECT_EQ(up.strand, oligo::SiteStrand::Direct);
            EXPECT_EQ(down.strand, oligo::SiteStrand::Complementary);
            // End() is the last base of the downstream site, so the inclusive span from the
            // upstream position equals the product size.
            EXPECT_EQ(down.End() - up.position + 1, 100);
            EXPECT_EQ(up.primer, antisense ? 2 : 1);
        }
    }
}

// With RFTest the limit is 5000 bases (gap 4960 + 40); without it the limit is 10000. Each pair of
// cases sits one base either side of a limit.
TEST(InSilicoPcr, ProductSizeLimits) {
    struct Case {
        size_t gap;
        bool rfTest;
        size_t products;
    } cases[] = {
        {4960, true, 1},   // 5000 bases
        {4961, true, 0},   // 5001 bases
        {4961, false, 1},  // any two primers: up to 10000
        {9960, false, 1}, {9961, false, 0},
    };
    for (const Case& c : cases) {
        const auto result = RunPcr(ProductTemplate(c.gap), kPair, c.rfTest);
        EXPECT_EQ(result.sequences.at(0).products.size(), c.products) << c.gap << c.rfTest;
    }
}

// Sites that do not face each other make no product: both primers on one strand, or the
// reverse primer's site upstream of the forward one.
TEST(InSilicoPcr, OnlyFacingSitesMakeProducts) {
    // kReverse is written as itself, so both sites lie on one strand and face the same way.
    const std::string sameStrand =
        RandomBases(100, 14) + kForward + RandomBases(60, 15) + kReverse + RandomBases(100, 16);
    // Anti(kReverse) comes before kForward, so the two sites point away from each other.
    const std::string backToBack = RandomBases(100, 17) + Anti(kReverse) + RandomBases(60, 18) +
                                   kForward + RandomBases(100, 19);
    for (const std::string& templ : {sameStrand, backToBack}) {
        for (bool rfTest : {true, false}) {
            const auto result = RunPcr(templ, kPair, rfTest);
            // Both sites are still found; only the pairing fails.
            EXPECT_EQ(result.sequences.at(0).sites.size(), 2u);
            EXPECT_TRUE(result.sequences.at(0).products.empty());
        }
    }
}

// Without a forward/reverse pair in the list the restriction to pairs is switched off, and a
// single primer binding both strands gives a product.
TEST(InSilicoPcr, ForwardReverseTestNeedsAPair) {
    const std::vector<ListedPrimer> unpaired = {{">one \r\n", kForward}, {">two \r\n", kReverse}};
    EXPECT_FALSE(HasForwardReversePair(unpaired));
    EXPECT_TRUE(HasForwardReversePair(kPair));
    // RFTest is asked for, but with no pair in the list the result reports it as off, and the
    // product still forms.
    const auto result = RunPcr(ProductTemplate(60), unpaired, true);
    EXPECT_FALSE(result.RFTest);
    EXPECT_EQ(result.sequences.at(0).products.size(), 1u);

    const std::string single =
        RandomBases(100, 20) + kForward + RandomBases(100, 21) + Anti(kForward);
    const auto alone = RunPcr(single, {{">alone \r\n", kForward}}, false);
    ASSERT_EQ(alone.sequences.at(0).products.size(), 1u);
    EXPECT_EQ(alone.sequences.at(0).products[0].size, 140);
}

TEST(InSilicoPcr, PrimerListAndStatus) {
    // Status texts keep the trailing spaces they are written with, so the comparisons include
    // them.
    EXPECT_EQ(PrimerListStatus(ParsePrimerList("")), "Paste primer's list (Ctrl-V): ");
    EXPECT_EQ(PrimerListStatus(ParsePrimerList(">a\nacgtacgtac\n")),
              "Primer :10nt                ");
    // Sequences come back in lower case, and both "\r\n" and "\n" end lines. The status sums the
    // lengths: 10 + 12 = 22.
    const auto two = ParsePrimerList(">a f\r\nACGTACGTAC\n>a r\nacgtacgtacgt\n");
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].sequence, "acgtacgtac");
    EXPECT_EQ(PrimerListStatus(two), "Primer's list: 2 : 22nt          ");
    EXPECT_TRUE(HasForwardReversePair(two));

    const auto standard = ParsePrimerList(StandardPrimerText());
    // StandardPrimerText holds 41 records; checking the first and last sequences pins down the
    // order of the list.
    ASSERT_EQ(standard.size(), 41u);
    EXPECT_EQ(standard.front().sequence, "cattactggatctatcaacaggag");
    EXPECT_EQ(standard.back().sequence, "ctagttattgctcagcggt");
}

}  // namespace
}  // namespace amplora::tools
