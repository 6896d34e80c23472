/*
 * Tests the primer list check on the small fixture list: which primer pairs each combination mode
 * tests for dimers, the properties list leaving out records without sequence, and cancellation.
 * OutlineOf flattens a result into the primers that got a dimer block and the (primer, partner)
 * pairs with findings. Both are 1-based and kept in report order.
 */
#include "tools/primer_list_check.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tools/primer_list_fixture.hpp"

namespace amplora::tools {
namespace {

using Pairs = std::vector<std::pair<int, int>>;

// Which (primer, partner) tests found dimers, and which primers got a heading, in order.
struct Outline {
    std::vector<int> headed;
    Pairs found;
};

Outline OutlineOf(const seq::SequenceTable& table, CombinationMode mode, int selected = 1) {
    PrimerListParameters p;
    p.mode = mode;
    p.selected = selected;
    base::NullProgress progress;
    const auto result = RunPrimerListCheck(table, p, oligo::ReactionConditions{}, progress);
    Outline outline;
    for (const auto& block : result.dimers) {
        outline.headed.push_back(block.primer);
        for (const auto& f : block.findings) {
            // Each listed finding must carry at least one dimer record.
            EXPECT_FALSE(f.records.empty());
            outline.found.emplace_back(block.primer, f.partner);
        }
    }
    return outline;
}

TEST(PrimerListCheck, CombinationModesChooseTheTestedPairs) {
    // Primers: 1 egfr_f, 2 egfr_r (pairs with 1), 3 ecori_f (self-complementary), 4 probe,
    // 5 lone_f (no partner), 6 empty.
    const auto table = testing::SmallPrimerList();
    struct Case {
        const char* what;
        CombinationMode mode;
        int selected;
        std::vector<int> headed;
        Pairs found;
    };
    // Individual, all-against-all and against-selected head only the primers that have findings,
    // while forward/reverse and all-pairs head all six primers, the empty one included. Selecting
    // 9, past the six primers, gives nothing rather than an error.
    const Case cases[] = {
        {"individual: self tests only", CombinationMode::Individual, 1, {3}, {{3, 3}}},
        {"all against all", CombinationMode::AllAgainstAll, 1, {1, 2, 3}, {{1, 2}, {2, 1}, {3, 3}}},
        {"against the selected primer", CombinationMode::AgainstSelected, 2, {2}, {{2, 1}}},
        {"selected primer without dimers", CombinationMode::AgainstSelected, 4, {}, {}},
        {"selection outside the list", CombinationMode::AgainstSelected, 9, {}, {}},
        {"forward against its reverse partner only",
         CombinationMode::ForwardReverse,
         1,
         {1, 2, 3, 4, 5, 6},
         {{1, 2}}},
        {"all pairs, self tests included",
         CombinationMode::AllPairs,
         1,
         {1, 2, 3, 4, 5, 6},
         {{1, 2}, {2, 1}, {3, 3}}},
    };
    for (const auto& c : cases) {
        const Outline outline = OutlineOf(table, c.mode, c.selected);
        EXPECT_EQ(outline.headed, c.headed) << c.what;
        EXPECT_EQ(outline.found, c.found) << c.what;
    }
}

TEST(PrimerListCheck, OnePrimerInModeAllGetsOnlyItsSelfTest) {
    seq::SequenceTable table;
    table.Append({">ecori_f \r\n", "ggaattcgcgaattccatgac", ""});
    // ecori_f is self-complementary, so its self test finds a dimer even though no partner exists.
    const Outline outline = OutlineOf(table, CombinationMode::AllAgainstAll);
    EXPECT_EQ(outline.found, (Pairs{{1, 1}}));
}

TEST(PrimerListCheck, PropertiesSkipPrimersWithoutSequence) {
    PrimerListParameters p;
    p.allTmShow = true;
    base::NullProgress progress;
    const auto result =
        RunPrimerListCheck(testing::SmallPrimerList(), p, oligo::ReactionConditions{}, progress);
    std::vector<int> listed;
    for (const auto& props : result.properties) listed.push_back(props.primer);
    // Primer 6, which has no sequence, is absent, while the other primers keep their list
    // positions as numbers.
    EXPECT_EQ(listed, (std::vector<int>{1, 2, 3, 4, 5}));
    const auto& first = result.properties.front();
    EXPECT_EQ(first.name, "egfr_f");
    EXPECT_EQ(first.length, 25);
    // With default reaction conditions, the Tm column equals the Tm of the kAllawi model.
    EXPECT_EQ(first.modelTm[oligo::kAllawi], first.tm);  // the settings' model is model 0
}

TEST(PrimerListCheck, CancelStopsBetweenPrimers) {
    PrimerListParameters p;
    base::NullProgress progress;
    // Cancelling before the run makes RunPrimerListCheck throw OperationCancelled instead of
    // returning a result.
    progress.Cancel();
    EXPECT_THROW(
        RunPrimerListCheck(testing::SmallPrimerList(), p, oligo::ReactionConditions{}, progress),
        base::OperationCancelled);
}

}  // namespace
}  // namespace amplora::tools
