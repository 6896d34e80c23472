#include "oligo/duplex_tm.hpp"

#include <gtest/gtest.h>

#include <string>

namespace amplora::oligo {
namespace {

struct DuplexCase {
    const char* what;
    std::string top;
    std::string bottom;
    std::string pairLine;
    float expected;
};

// Expected values by hand: dH = -3400 + the table steps from the column before the first
// pair to the last pair, dS likewise from -12.4, Tm = dH / (dS + 1.987 ln(4 C)) +
// 16.6 log10(0.0515) - 273.15 under the reference buffer.
TEST(DuplexTm, PairedRegionsUnderTheReferenceBuffer) {
    const DuplexCase cases[] = {
        {"nine aa/tt steps and the dangling -a/tt step before them", "  aaaaaaaaaa", " ttttttttttt",
         "  ||||||||||", 23.5192f},
        {"no dangling base: -a/-t is not a key", "  aaaaaaaaaa", "  tttttttttt", "  ||||||||||",
         21.7879f},
        {"a single mismatch adds ac/tt and ca/tt", "  aaaacaaaaa", "  tttttttttt", "  |||| |||||",
         5.1197f},
        {"steps with a degenerate letter add nothing", "  aaaanaaaaa", "  ttttnttttt",
         "  |||| |||||", 12.6036f},
        {"no window of six columns holds four pairs", "  aaaaaaaaaaa", "  ttttttttttt",
         "  | | | | | |", 0.0f},
        {"both strands shorter than 7", "  aaaa", "  tttt", "  ||||", 0.0f},
        {"no pair at all", "  aaaaaaaaaa", "  aaaaaaaaaa", "            ", 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(DuplexTm(c.top, c.bottom, c.pairLine, ReactionConditions{}), c.expected, 0.002)
            << c.what;
    }
}

TEST(DuplexTm, BreslauerModelAndUpperClamp) {
    ReactionConditions breslauer;
    breslauer.NearestNeighbourModel = kBreslauer;  // primer concentration factor 25, not 4
    EXPECT_NEAR(DuplexTm("  aaaaaaaaaa", " ttttttttttt", "  ||||||||||", breslauer), 28.7483f,
                0.002);

    std::string top = "  ";
    std::string bottom = "  ";
    for (int i = 0; i < 20; ++i) top += "gc", bottom += "cg";
    ReactionConditions salty;
    salty.KClConcentration = 1.0;
    EXPECT_EQ(DuplexTm(top, bottom, "  " + std::string(40, '|'), salty), 90.0f);
}

}  // namespace
}  // namespace amplora::oligo
