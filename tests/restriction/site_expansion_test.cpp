/*
 * Tests how a restriction site with degenerate letters expands into every plain site it stands
 * for, the limit on how many variants an expansion may give, and the reverse complement of a site.
 * The Expand helper checks the count that ExpandSite returns against the vector it fills and
 * against ExpandedCount, so each case tests all three.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "restriction/enzyme_table.hpp"
#include "restriction/site_expansion.hpp"

namespace amplora::restriction {
namespace {

// EXPECT_EQ does not stop the test, so a count mismatch is reported with the site and the variants
// are still returned for the caller's own comparison.
std::vector<std::string> Expand(const std::string& site) {
    std::vector<std::string> variants;
    const int64_t count = ExpandSite(site, variants);
    EXPECT_EQ(count, static_cast<int64_t>(variants.size())) << site;
    EXPECT_EQ(count, ExpandedCount(site)) << site;
    return variants;
}

using Sites = std::vector<std::string>;

TEST(ExpandSiteTest, EveryLetterOnItsOwnTheLastFastest) {
    struct Case {
        std::string site;
        Sites variants;
    };
    // Each list follows a counter whose last letter turns fastest, with each letter's bases in
    // alphabetical order. For sbv, s (c, g) times b (c, g, t) times v (a, c, g) gives 2 × 3 × 3 =
    // 18 sites, from cca through gtg.
    const Case cases[] = {
        {"gaattc", {"gaattc"}},
        // AccI: m and k each on their own, not only the palindromic pairs.
        {"gtmkac", {"gtagac", "gtatac", "gtcgac", "gtctac"}},
        // AvaI: four sites, not two.
        {"cycgrg", {"cccgag", "cccggg", "ctcgag", "ctcggg"}},
        // StyI: ccaagg and ccttgg as well as ccatgg and cctagg.
        {"ccwwgg", {"ccaagg", "ccatgg", "cctagg", "ccttgg"}},
        {"gdgchc",
         {"gagcac", "gagccc", "gagctc", "gggcac", "gggccc", "gggctc", "gtgcac", "gtgccc",
          "gtgctc"}},
        {"sbv",
         {"cca", "ccc", "ccg", "cga", "cgc", "cgg", "cta", "ctc", "ctg", "gca", "gcc", "gcg", "gga",
          "ggc", "ggg", "gta", "gtc", "gtg"}},
        {"rn", {"aa", "ac", "ag", "at", "ga", "gc", "gg", "gt"}},
        // A letter outside the code stays.
        {"gixc", {"gixc"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Expand(c.site), c.variants) << c.site;
}

TEST(ExpandSiteTest, InterruptedSitesExpandEveryN) {
    const Sites bglI = Expand("gccnnnnnggc");
    // Five n's give 4^5 = 1024 variants. The first takes a for every n and the last takes t.
    ASSERT_EQ(bglI.size(), 1024u);
    EXPECT_EQ(bglI.front(), "gccaaaaaggc");
    EXPECT_EQ(bglI.back(), "gcctttttggc");
}

TEST(ExpandSiteTest, SitesStandingForTooManyAreNotExpanded) {
    std::vector<std::string> variants{"old"};
    // Eight n's give 4^8 = 65536, which equals kMaxSiteVariants. The vector holds exactly that
    // many, so its earlier content "old" is replaced rather than added to.
    EXPECT_EQ(ExpandSite(std::string(8, 'n'), variants), kMaxSiteVariants);
    EXPECT_EQ(variants.size(), 65536u);
    // Past the limit the count stops at kMaxSiteVariants + 1 instead of the full 4^29, and no
    // variants are written.
    EXPECT_EQ(ExpandSite(std::string(29, 'n'), variants), kMaxSiteVariants + 1);
    EXPECT_TRUE(variants.empty());
    // nnnnnnnnv stands for 65536 × 3 sites, so ExpandedCount alone also reports the capped value.
    EXPECT_EQ(ExpandedCount("nnnnnnnnv"), kMaxSiteVariants + 1);
    // Every built-in site can be expanded.
    for (const EnzymeRecord& row : EnzymeTable()) {
        EXPECT_LE(ExpandedCount(row.Site), kMaxSiteVariants) << row.Name;
    }
}

TEST(ExpandSiteTest, TheOtherStrandAndTheLettersBases) {
    struct Case {
        std::string site, other;
    };
    const Case cases[] = {
        {"ggtctc", "gagacc"},            // BsaI: not its own reverse complement
        {"gaattc", "gaattc"},            // EcoRI: a palindrome
        {"acnnnngtayc", "grtacnnnngt"},  // BaeI
        {"rykmbvdhswn", "nwsdhbvkmry"}, {"gixc", "gxic"},
    };
    // Each pair is checked both ways, because reversing and complementing twice must give the site
    // back. Letters outside the code, such as i and x, move with the reversal but keep their
    // letter.
    for (const Case& c : cases) {
        EXPECT_EQ(ReverseComplementSite(c.site), c.other) << c.site;
        EXPECT_EQ(ReverseComplementSite(c.other), c.site) << c.other;
    }
    // Bases come in alphabetical order, and a letter outside the code has none.
    EXPECT_EQ(SiteLetterBases('n'), "acgt");
    EXPECT_EQ(SiteLetterBases('y'), "ct");
    EXPECT_EQ(SiteLetterBases('i'), "");
}

}  // namespace
}  // namespace amplora::restriction
