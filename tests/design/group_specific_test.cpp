/*
 * Tests the group-specific check that searches every other sequence of a panel for a primer's
 * binding site, with the primer's own sequence given by its 1-based index. GroupMarker returns "*"
 * when the primer binds every sequence tested, "_i_j_" naming the sequences it misses, and "" when
 * it binds none of them. In common-only mode, any miss gives "". MarkGroupPrimers stores that
 * marker on each candidate and clears the sequence of any candidate whose marker is empty.
 */
#include "design/group_specific.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace amplora::design {
namespace {

constexpr std::string_view kPrimer = "gatcctagcatgcaagtcgg";
// Sequences with the primer (an exact copy, one with its 3'-terminal base changed) or
// without it.
const std::string kOwn = "tttttgcgc" + std::string(kPrimer) + "aaaaacgcgaaaaa";
const std::string kCopy = "ccccatat" + std::string(kPrimer) + "ggggtatagggg";
// Keeps the first 19 bases and ends in 'a' where the primer ends in 'g', which is a single
// mismatch at the 3' end.
const std::string kEndMismatch = "ccccatat" + std::string(kPrimer.substr(0, 19)) + "a" + "gggg";
// Holds only a and c, so the primer, which contains g and t, has no site in it.
const std::string kOther = std::string(30, 'a') + std::string(30, 'c');

// Similarity stays at 90 in every test; only the mismatch allowance and the common-only switch
// vary.
PanelValues Panel(int32_t mismatches, bool commonOnly) {
    PanelValues panel;
    panel.GroupMismatches = mismatches;
    panel.GroupSimilarity = 90;
    panel.CommonOnly = commonOnly;
    return panel;
}

TEST(GroupMarkerTest, MarksTheSequencesAPrimerDoesNotBind) {
    struct Case {
        const char* label;
        std::vector<std::string_view> dna;
        std::string marker;
        std::string commonOnlyMarker;
    };
    // A panel of one sequence, or one where every other sequence holds a copy, gives "*". Each
    // kOther adds its position to the marker. Common-only turns any miss into "".
    const std::vector<Case> cases = {
        {"one sequence", {kOwn}, "*", "*"},
        {"binds all", {kOwn, kCopy}, "*", "*"},
        {"misses 3", {kOwn, kCopy, kOther}, "_3_", ""},
        {"misses 2 and 4", {kOwn, kOther, kCopy, kOther}, "_2_4_", ""},
        {"binds only its own", {kOwn, kOther, kOther}, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GroupMarker(kPrimer, 1, c.dna, Panel(2, false)), c.marker) << c.label;
        EXPECT_EQ(GroupMarker(kPrimer, 1, c.dna, Panel(2, true)), c.commonOnlyMarker) << c.label;
    }
}

TEST(GroupMarkerTest, OwnSequenceIsNotTestedWhereverItStands) {
    std::vector<std::string_view> dna = {kOther, kCopy, kOwn};
    // With own index 3, kOwn at position 3 is skipped, and only kOther at position 1 is reported
    // as missed.
    EXPECT_EQ(GroupMarker(kPrimer, 3, dna, Panel(2, false)), "_1_");
}

TEST(GroupMarkerTest, MismatchAllowanceDecidesANearCopy) {
    std::vector<std::string_view> dna = {kOwn, kEndMismatch};
    // Two allowed mismatches accept the 3'-end change as a site. With none allowed, the only other
    // sequence is missed, giving the same "" as a primer that binds nothing else.
    EXPECT_EQ(GroupMarker(kPrimer, 1, dna, Panel(2, false)), "*");
    EXPECT_EQ(GroupMarker(kPrimer, 1, dna, Panel(0, false)), "");
}

TEST(MarkGroupPrimersTest, DropsUnmarkedPrimersAndKeepsTheOthers) {
    PrimerCandidate common;
    common.Sequence = std::string(kPrimer);
    PrimerCandidate lonely;
    lonely.Sequence = "aaaaacgcgaaaaacgcgaa";
    std::vector<PrimerCandidate> primers = {common, lonely};
    std::vector<std::string_view> dna = {kOwn, kCopy, kOther};
    // The lonely primer has no copy in kCopy or kOther, so its marker is empty and its sequence is
    // cleared.
    MarkGroupPrimers(primers, 1, dna, Panel(2, false));
    EXPECT_EQ(primers[0].GroupMarker, "_3_");
    EXPECT_EQ(primers[0].Sequence, kPrimer);
    EXPECT_EQ(primers[1].GroupMarker, "");
    EXPECT_EQ(primers[1].Sequence, "");
}

}  // namespace
}  // namespace amplora::design
