#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "restriction/enzyme_table.hpp"
#include "restriction/site_expansion.hpp"

namespace amplora::restriction {
namespace {

std::vector<std::string> Expand(const std::string& site) {
    std::vector<std::string> variants;
    const int64_t count = ExpandSite(site, variants);
    EXPECT_EQ(count, static_cast<int64_t>(variants.size())) << site;
    EXPECT_EQ(count, ExpandedCount(site)) << site;
    return variants;
}

using Sites = std::vector<std::string>;

TEST(ExpandSiteTest, PairsAndSingleLettersInListOrder) {
    struct Case {
        std::string site;
        Sites variants;
    };
    const Case cases[] = {
        {"gaattc", {"gaattc"}},
        // AccI: first k at 4 and last m at 3, resolved together.
        {"gtmkac", {"gtcgac", "gtatac"}},
        // AvaI: palindromic sites only.
        {"crcgyg", {"cacgtg", "cgcgcg"}},
        // Alw21I: two sites, not four.
        {"gwgcwc", {"gagctc", "gtgcac"}},
        // Bsp1286I: the (d, h) pair gives three.
        {"gdgchc", {"gtgcac", "gggccc", "gagctc"}},
        // One w: a, then t.
        {"ccwgg", {"ccagg", "cctgg"}},
        // Single letters after the pairs: the copies are appended variant by variant.
        {"gtctcn", {"gtctcc", "gtctcg", "gtctca", "gtctct"}},
        {"rn", {"ac", "gc", "ag", "aa", "at", "gg", "ga", "gt"}},
        // Unmirrored pairs: p is the first x and q the last z.
        {"ry", {"at", "gc"}},
        {"yr", {"ta", "cg"}},
        {"mk", {"cg", "at"}},
        {"hd", {"at", "cg", "ta"}},
        // A letter outside the code stays.
        {"gixc", {"gixc"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Expand(c.site), c.variants) << c.site;
}

TEST(ExpandSiteTest, InterruptedSitesExpandEveryN) {
    const Sites bglI = Expand("gccnnnnnggc");
    ASSERT_EQ(bglI.size(), 1024u);
    EXPECT_EQ(bglI.front(), "gcccccccggc");
    EXPECT_EQ(bglI.back(), "gcctttttggc");
}

TEST(ExpandSiteTest, TheTableStandsFor11703Sites) {
    int64_t total = 0;
    int rowsOf1024 = 0;
    std::vector<std::string> variants;
    for (const EnzymeRecord& row : EnzymeTable()) {
        const int64_t count = ExpandSite(row.Site, variants);
        total += count;
        rowsOf1024 += count == 1024;
    }
    EXPECT_EQ(total, 11703);
    EXPECT_EQ(rowsOf1024, 8);
}

TEST(ExpandSiteTest, SitesStandingForTooManyAreNotExpanded) {
    std::vector<std::string> variants{"old"};
    EXPECT_EQ(ExpandSite(std::string(8, 'n'), variants), kMaxSiteVariants);
    EXPECT_EQ(variants.size(), 65536u);
    EXPECT_EQ(ExpandSite(std::string(29, 'n'), variants), kMaxSiteVariants + 1);
    EXPECT_TRUE(variants.empty());
    EXPECT_EQ(ExpandedCount("nnnnnnnnv"), kMaxSiteVariants + 1);
}

}  // namespace
}  // namespace amplora::restriction
