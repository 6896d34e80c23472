/*
 * Tests SiteSearch, which finds where a primer binds a template on either strand and returns a
 * SiteRecord per site. The records carry a 1-based position, strand, aligned primer and template
 * parts, a pair line, similarity and Tm. A Search helper wraps one primer and the three search
 * parameters. The cases cover the 3'-end mismatch rule, the fallbacks for out-of-range parameters,
 * short inputs, and sites that cross a circular template's origin or hang over a linear template's
 * start.
 */
#include "tools/site_search.hpp"

#include <gtest/gtest.h>

#include "tools/insilico_fixture.hpp"

namespace amplora::tools {
namespace {

using testing::Anti;
using testing::kForward;
using testing::RandomBases;

std::vector<SiteRecord> Search(const std::string& templ, const std::string& primer,
                               int32_t mismatch3 = 2, double similarity = 80,
                               bool circular = false) {
    // One primer titled ">p". The parameters are, in order, the mismatches allowed in the
    // 3'-terminal window, the minimum similarity and whether the template is circular; the last
    // argument keeps its defaults.
    return SiteSearch(templ, {{">p \r\n", primer}}, {mismatch3, similarity, circular}, {});
}

TEST(SiteSearch, OneCopyOnEachStrand) {
    const std::string templ =
        RandomBases(300, 1) + kForward + RandomBases(300, 2) + Anti(kForward) + RandomBases(50, 3);
    // kForward lies at 301..320 and its reverse complement at 621..640; the direct-strand site
    // comes first.
    const auto sites = Search(templ, kForward);
    ASSERT_EQ(sites.size(), 2u);
    EXPECT_EQ(sites[0].strand, oligo::SiteStrand::Direct);
    EXPECT_EQ(sites[0].position, 301);
    EXPECT_EQ(sites[0].End(), 320);
    EXPECT_EQ(sites[0].primerPart, kForward);
    // One '|' per matching column; a mismatch shows a blank.
    EXPECT_EQ(sites[0].pairLine, std::string(20, '|'));
    EXPECT_EQ(sites[1].strand, oligo::SiteStrand::Complementary);
    EXPECT_EQ(sites[1].position, 621);
    EXPECT_EQ(sites[1].templatePart, Anti(kForward));
    for (const SiteRecord& site : sites) {
        EXPECT_EQ(site.similarity, 100);
        // Primers are numbered from 1 in the list passed to SiteSearch.
        EXPECT_EQ(site.primer, 1);
        EXPECT_GT(site.tm, 40);
    }
}

// Where a mismatch lies decides whether the 3'-end rule lets a site through.
TEST(SiteSearch, MismatchesInsideAndOutsideTheThreePrimeEnd) {
    const std::string primer = kForward;
    auto withMismatch = [&](size_t at) {
        std::string copy = primer;
        // Changes exactly one base (a to c, anything else to a), so the copy has one mismatch at
        // index `at` and sits at 201..220.
        copy[at] = copy[at] == 'a' ? 'c' : 'a';
        return RandomBases(200, 4) + copy + RandomBases(200, 5);
    };
    // One mismatch in 20 columns gives 19/20 = 95. Index 17 lies in the last seven columns
    // (13..19) and index 4 does not. A mismatch allowance above 5 falls back to 2, and a
    // similarity below 50 falls back to 80.
    struct Case {
        const char* what;
        size_t mismatchAt;
        int32_t mismatch3;
        double similarity;
        size_t sites;
        int32_t similarityShown;
    } cases[] = {
        {"outside the 3'-terminal 7, none allowed there", 4, 0, 90, 1, 95},
        {"inside the 3'-terminal 7, none allowed there", 17, 0, 90, 0, 0},
        {"inside the 3'-terminal 7, one allowed", 17, 1, 90, 1, 95},
        {"similarity 100 allows exact copies only", 4, 2, 100, 0, 0},
        {"mismatches above 5 read as 2", 17, 9, 90, 1, 95},
        {"similarity below 50 reads as 80", 17, 1, 20, 1, 95},
    };
    for (const Case& c : cases) {
        const auto sites = Search(withMismatch(c.mismatchAt), primer, c.mismatch3, c.similarity);
        ASSERT_EQ(sites.size(), c.sites) << c.what;
        if (c.sites == 0) continue;
        EXPECT_EQ(sites[0].similarity, c.similarityShown) << c.what;
        EXPECT_EQ(sites[0].pairLine[c.mismatchAt], ' ') << c.what;
        EXPECT_EQ(sites[0].position, 201) << c.what;
    }
}

TEST(SiteSearch, ShortTemplatesAndPrimers) {
    // A template shorter than the primer gives no sites.
    EXPECT_TRUE(Search("acgtac", "acgtacgtacgt").empty());
    // A primer under 10 bases has no sites, even where it occurs.
    EXPECT_TRUE(Search("ggatcacagtctacactgct", "ggatcacag").empty());
    // A 10-base template holding the primer exactly.
    EXPECT_EQ(Search("ggatcacagt", "ggatcacagt").size(), 1u);
    // An empty primer list gives no sites.
    EXPECT_TRUE(SiteSearch("acgtacgtacgt", {}, {}, {}).empty());
}

// A primer across the origin of a circular template starts at 0 or below.
TEST(SiteSearch, SiteAcrossTheOrigin) {
    const std::string primer = kForward;
    // The template starts with the primer's last 15 bases and ends with its first 5, so the copy
    // is whole only when the sequence wraps.
    const std::string templ = primer.substr(5) + RandomBases(400, 6) + primer.substr(0, 5);
    const auto circular = Search(templ, primer, 2, 80, true);
    ASSERT_FALSE(circular.empty());
    // Five bases lie before base 1, so the start is 1 - 5 = -4.
    EXPECT_EQ(circular[0].position, -4);
    EXPECT_EQ(circular[0].similarity, 100);
    EXPECT_EQ(circular[0].templatePart, primer);
    const auto linear = Search(templ, primer, 2, 80, false);
    // On a linear template only partial copies can match, so each aligned primer part is shorter
    // than the primer.
    for (const SiteRecord& site : linear) EXPECT_LT(site.primerPart.size(), primer.size());
}

TEST(SiteSearch, HangingOverTheTemplateStartOnTheOtherStrand) {
    // The primer's reverse complement hangs 3 bases over the start: its 3' end is missing, so
    // the 3'-end window holds 3 mismatches.
    const std::string templ = Anti(kForward).substr(3) + RandomBases(300, 7);
    EXPECT_TRUE(Search(templ, kForward, 2, 80).empty());
    const auto sites = Search(templ, kForward, 3, 80);
    ASSERT_EQ(sites.size(), 1u);
    // Three bases hang before base 1: 1 - 3 = -2. The missing template columns are padded with
    // blanks, and similarity is 17/20 = 85.
    EXPECT_EQ(sites[0].position, -2);
    EXPECT_EQ(sites[0].templatePart.substr(0, 3), "   ");
    EXPECT_EQ(sites[0].similarity, 85);
}

}  // namespace
}  // namespace amplora::tools
