/*
 * Tests the multiplex stage on a three-sequence run. MultiplexCompatibility turns the run's
 * MultiplexPairs into pair groups, product lengths, a conflict table built from primer dimers
 * between pairs of different sequences, and the sets found from each first pair.
 * WriteMultiplexReport and WriteMultiplexSets format that analysis. The hand-over helpers decide
 * whether the stage runs and when to ask before running it.
 */
#include "design/multiplex.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "base/line_ends.hpp"
#include "design/design_report_fixture.hpp"
#include "design/multiplex_report.hpp"
#include "support/golden.hpp"

namespace amplora::design {
namespace {

using testing::Primer;

// Primers of a and c only cannot pair with one another; kDimerPartner is the reverse
// complement of kPaired, so only those two form a dimer.
constexpr const char* kPlainLeft = "acacacacacacacacacac";
constexpr const char* kPaired = "aaaaacccccaaaaaccccc";
constexpr const char* kPlainRight = "acccacccacccacccaccc";
constexpr const char* kOtherLeft = "aaccaaccaaccaaccaacc";
constexpr const char* kDimerPartner = "gggggtttttgggggttttt";

Combination Pair(int32_t number, int32_t left, int32_t right, int32_t length) {
    Combination c;
    c.Number = number;
    c.Left = left;
    c.Right = right;
    c.ProductLength = length;
    return c;
}

// Sequence 1: pairs 1 (250 bases) and 2 (300 bases, its left primer pairs with the right
// primer of pair 3); sequence 2: no pairs; sequence 3: pair 3 (400 bases).
DesignResult MultiplexRun() {
    DesignResult result;
    result.Mode = PanelMode::Multiplex;
    result.SequenceCount = 3;
    SequenceDesign first;
    first.SequenceIndex = 1;
    first.Title = ">one \r\n";
    first.LeftPrimers = {Primer(1, kPlainLeft, 10, true, 60, 80),
                         Primer(1, kPaired, 60, true, 60, 80)};
    first.RightPrimers = {Primer(1, kPlainRight, 340, false, 60, 80)};
    first.Combinations = {Pair(1, 0, 0, 250), Pair(2, 1, 0, 300)};
    SequenceDesign second;
    second.SequenceIndex = 2;
    second.Title = ">two \r\n";
    SequenceDesign third;
    third.SequenceIndex = 3;
    third.Title = ">three \r\n";
    third.LeftPrimers = {Primer(3, kOtherLeft, 1, true, 60, 80)};
    third.RightPrimers = {Primer(3, kDimerPartner, 381, false, 60, 80)};
    third.Combinations = {Pair(3, 0, 0, 400)};
    result.Sequences = {first, second, third};
    // Each entry picks a sequence and one of its combinations by 0-based index. Pairs 1 and 2 come
    // from sequence one and pair 3 from sequence three; sequence two has no entry, so there are
    // only two groups.
    result.MultiplexPairs = {{0, 0}, {0, 1}, {2, 0}};
    return result;
}

// Switches on all four optional parts, so every output of the analysis is produced.
MultiplexOptions AllParts() {
    MultiplexOptions options;
    options.reportDimers = true;
    options.conflictTable = true;
    options.compatibleTable = true;
    options.reportSets = true;
    return options;
}

MultiplexAnalysis Analyse(const DesignResult& result, const MultiplexOptions& options) {
    // Progress reports go to a NullProgress, so nothing is shown while the analysis runs.
    base::NullProgress progress;
    return MultiplexCompatibility(result, options, progress);
}

TEST(MultiplexCompatibilityTest, FindsConflictsOnlyBetweenSequences) {
    MultiplexAnalysis analysis = Analyse(MultiplexRun(), AllParts());
    EXPECT_EQ(analysis.groups.ends, (std::vector<int32_t>{0, 2, 3}));
    EXPECT_EQ(analysis.lengths, (std::vector<int32_t>{250, 300, 400}));
    // kPaired (left primer of pair 2) and kDimerPartner (right primer of pair 3) form a dimer, so
    // pairs 2 and 3 conflict in both orders. Pairs 1 and 2 share a group and are not marked.
    EXPECT_TRUE(analysis.conflicts.Get(2, 3));
    EXPECT_TRUE(analysis.conflicts.Get(3, 2));
    EXPECT_FALSE(analysis.conflicts.Get(1, 3));
    EXPECT_FALSE(analysis.conflicts.Get(1, 2));
    // Only first pair 1 gets an entry: pair 2 conflicts with the only pair of group 2.
    ASSERT_EQ(analysis.sets.size(), 1U);
    EXPECT_EQ(analysis.sets[0].firstPair, 1);
    EXPECT_EQ(analysis.sets[0].found.text, "1-3(250 400);");
}

TEST(MultiplexCompatibilityTest, SameGroupDimersDoNotConflict) {
    DesignResult result = MultiplexRun();
    // The dimer partner becomes the right primer of sequence 1 instead.
    result.Sequences[0].RightPrimers[0].Sequence = kDimerPartner;
    result.Sequences[2].RightPrimers[0].Sequence = kPlainRight;
    MultiplexAnalysis analysis = Analyse(result, AllParts());
    EXPECT_FALSE(analysis.conflicts.Get(1, 2));
    EXPECT_FALSE(analysis.conflicts.Get(2, 3));
    EXPECT_EQ(analysis.sets.size(), 2U);
}

TEST(MultiplexCompatibilityTest, ReportMatchesGolden) {
    DesignResult result = MultiplexRun();
    MultiplexOptions options = AllParts();
    std::ostringstream out;
    WriteMultiplexReport(out, Analyse(result, options), options);
    EXPECT_EQ(amplora::testing::CompareGolden("design_multiplex_small.txt",
                                              base::ToOutputLineEnds(out.str(), false)),
              "");
}

TEST(MultiplexCompatibilityTest, NoSetMessage) {
    DesignResult result = MultiplexRun();
    // Combination 2 is dropped and sequence three's pair is renumbered 2, keeping the pair numbers
    // consecutive. Its product of 255 lies only 5 bases from pair 1's 250, so the default size
    // control leaves no set and the message is written instead.
    result.Sequences[0].Combinations.pop_back();
    result.MultiplexPairs = {{0, 0}, {2, 0}};
    result.Sequences[2].Combinations[0].Number = 2;
    result.Sequences[2].Combinations[0].ProductLength = 255;
    MultiplexOptions options;
    options.reportSets = true;
    std::ostringstream out;
    WriteMultiplexSets(out, Analyse(result, options));
    EXPECT_EQ(out.str(),
              "\r\nCompatible combination of pair primers for multiplex PCR (with length of PCR "
              "Products):\r\n\r\nNo compatible combination of pair primers for multiplex PCR "
              "found.\r\n");
}

TEST(MultiplexHandOverTest, AsksBeforeMoreThanThreeHundredPairs) {
    // 300 pairs still run without asking; from 301 on, the question quoting the count is raised.
    EXPECT_FALSE(MultiplexNeedsConfirmation(300));
    EXPECT_TRUE(MultiplexNeedsConfirmation(301));
    EXPECT_EQ(MultiplexQuestion(301),
              "Number of primer combinations very big for the fast analysis: 301");
}

TEST(MultiplexHandOverTest, RunsOnlyWithPairsAndAChosenPart) {
    DesignResult result = MultiplexRun();
    // With no part chosen the stage does not run. Each part on its own is enough, but without
    // MultiplexPairs nothing runs even with all parts chosen.
    EXPECT_FALSE(MultiplexWanted(result, MultiplexOptions{}));
    for (bool MultiplexOptions::*part :
         {&MultiplexOptions::reportDimers, &MultiplexOptions::conflictTable,
          &MultiplexOptions::compatibleTable, &MultiplexOptions::reportSets}) {
        MultiplexOptions options;
        options.*part = true;
        EXPECT_TRUE(MultiplexWanted(result, options));
    }
    result.MultiplexPairs.clear();
    EXPECT_FALSE(MultiplexWanted(result, AllParts()));
}

}  // namespace
}  // namespace amplora::design
