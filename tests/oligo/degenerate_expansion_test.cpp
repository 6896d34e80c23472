#include "oligo/degenerate_expansion.hpp"

#include <gtest/gtest.h>

#include <string>

namespace amplora::oligo {
namespace {

TEST(ExpandDegenerate, GroupsInLetterOrder) {
    struct Case {
        const char* list;
        const char* expected;
    } cases[] = {
        {"acn", " acn acc acg aca act"},
        // r first, then y changes ay and gy in place and appends ac and gc.
        {"ry", " ry at gt ac gc"},
        {"ac gt", " ac ac gt gt"},
        {"  yk  ", " yk tt ct tg cg"},
        {"sws <-", " sws gtg gag ctg cag gtc gac ctc cac <- <-"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ExpandDegenerate(c.list), c.expected) << c.list;
}

TEST(ExpandDegenerate, LimitsGiveDefinedResults) {
    // 4^6 = 4096 variants are expanded; 4^7 = 16384 are too many: the oligo stands alone.
    std::string six = ExpandDegenerate("nnnnnn");
    EXPECT_EQ(six.substr(0, 21), " nnnnnn cccccc gccccc");
    EXPECT_EQ(six.size(), 7 * (4096 + 1));
    EXPECT_EQ(ExpandDegenerate("nnnnnnn acn"), " nnnnnnn acn acc acg aca act");

    std::string list;
    std::string expected;
    for (int i = 0; i < kMaxDegenerateOligos; ++i) list += "ac ", expected += " ac ac";
    EXPECT_EQ(ExpandDegenerate(list + "gt"), expected);
}

}  // namespace
}  // namespace amplora::oligo
