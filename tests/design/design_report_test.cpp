/*
 * Checks the plain-text primer design report: primer names, the whole small run against a stored
 * golden file, CRLF line ends, the optional standard header, and how a sequence section handles
 * switched-off lists, missing candidates, a missing SNP site, dropped group primers and multiplex
 * sequences without pairs. Most tests copy the shared small design result, change one field, and
 * then write only the part of the report under test. That way each expectation isolates one
 * formatting rule.
 */
#include "design/design_report.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "base/line_ends.hpp"
#include "design/design_report_fixture.hpp"
#include "design/primer_names.hpp"
#include "report/stamp.hpp"
#include "support/golden.hpp"

namespace amplora::design {
namespace {

using testing::Primer;
using testing::SmallDesignResult;

// Writes the whole report into a string; the header test below shows that showInfo switches
// report::StandardHeader() on in front of the title.
std::string ReportText(const DesignResult& result, bool showInfo = true) {
    std::ostringstream out;
    report::ReportOptions options;
    options.ShowInfo = showInfo;
    WriteDesignReport(out, result, options);
    return out.str();
}

TEST(PrimerNameTest, JoinsIndexMarkerStrandAndEnds) {
    struct Case {
        int32_t index;
        const char* marker;
        bool direct;
        int32_t position, length;
        const char* name;
    };
    // A name is index, marker, F or R, then first and last base: position 120 with length 20 ends
    // at 120 + 20 - 1 = 139. A marker of "*" adds nothing to the name, while any other marker sits
    // between the index and the strand letter.
    for (const Case& c :
         {Case{2, "", true, 120, 20, "2F120_139"}, Case{1, "", false, 5, 20, "1R5_24"},
          Case{1, "*", true, 120, 20, "1F120_139"},
          Case{1, "_3_5_", true, 120, 20, "1_3_5_F120_139"},
          Case{12, "_3_", false, 1, 1, "12_3_R1_1"}}) {
        EXPECT_EQ(PrimerName(c.index, c.marker, c.direct, c.position, c.length), c.name);
    }
}

TEST(DesignReportTest, SmallRunMatchesGolden) {
    // The info header is left out, so the golden text holds only what the design report itself
    // writes.
    std::string text = base::ToOutputLineEnds(ReportText(SmallDesignResult(), false), false);
    EXPECT_EQ(amplora::testing::CompareGolden("design_report_small.txt", text), "");
}

TEST(DesignReportTest, EveryLineEndsInCrLf) {
    std::string text = ReportText(SmallDesignResult());
    // Visits every newline and requires a carriage return just before it; the ASSERT stops at a
    // newline in byte 0, where i - 1 would wrap around.
    for (size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1)) {
        ASSERT_GT(i, 0U);
        EXPECT_EQ(text[i - 1], '\r') << "at " << i;
    }
}

TEST(DesignReportTest, InfoPutsTheStandardHeaderBeforeTheTitleLine) {
    const std::string title = "              PCR Primer Selection Results\r\n";
    // Without info the report opens with the centred title; with info the standard header comes
    // directly before it, with nothing in between.
    EXPECT_TRUE(ReportText(SmallDesignResult(), false).starts_with(title));
    EXPECT_TRUE(
        ReportText(SmallDesignResult(), true).starts_with(report::StandardHeader() + title));
}

TEST(DesignReportTest, SwitchedOffListKeepsItsHeadingOnly) {
    std::ostringstream out;
    SequenceDesign sequence = SmallDesignResult().Sequences[1];
    // Sequence 2 of the fixture has its left list switched off. The list still writes its rule,
    // its heading with the candidate count ( 1 ) and a closing rule, but no primer rows.
    WritePrimerList(out, sequence, true);
    const std::string rule(86, '-');
    EXPECT_EQ(out.str(), rule + "\r\nSelected Left Primers (Reverse) for Inverse PCR: ( 1 )\r\n" +
                             rule + "\r\n");
}

TEST(DesignReportTest, SideWithoutCandidatesGetsNoListAndTheNoPairMessage) {
    SequenceDesign sequence = SmallDesignResult().Sequences[0];
    // With no right candidates and no combinations, the right list is left out completely and the
    // no-pair message is written between blank lines.
    sequence.RightPrimers.clear();
    sequence.Combinations.clear();
    std::ostringstream out;
    WriteSequenceSection(out, sequence);
    EXPECT_EQ(out.str().find("Right Primers"), std::string::npos);
    EXPECT_NE(out.str().find("\r\n\r\nNo primer pairs found for this sequence.\r\n\r\n"),
              std::string::npos);

    // Turning ReportCombinations off suppresses the no-pair message as well.
    sequence.ReportCombinations = false;
    std::ostringstream quiet;
    WriteSequenceSection(quiet, sequence);
    EXPECT_EQ(quiet.str().find("No primer pairs"), std::string::npos);
}

TEST(DesignReportTest, MissingSnpSiteIsNotedInPlaceOfItsList) {
    SequenceDesign sequence = SmallDesignResult().Sequences[0];
    sequence.LeftPrimers.clear();
    sequence.Combinations.clear();
    // With the left list empty and a SNP site set, a note naming the site replaces the left list,
    // followed by blank lines and the rule that opens the right list.
    sequence.LeftMissingSnpSite = "acgtacgtac";
    std::ostringstream out;
    WriteSequenceSection(out, sequence);
    const std::string text = out.str();
    const size_t note = text.find(
        "\r\nThe SNP site acgtacgtac does not occur in this sequence: no left "
        "primers.\r\n\r\n\r\n" +
        std::string(86, '-') + "\r\nSelected Right Primers");
    EXPECT_NE(note, std::string::npos) << text;
    // Unlike a switched-off list, no left heading is written at all.
    EXPECT_EQ(text.find("Left Primers"), std::string::npos);
    EXPECT_NE(text.find("No primer pairs found for this sequence."), std::string::npos);
}

TEST(DesignReportTest, ListsWithoutAnyAcceptedPairGetTheNoPairMessage) {
    SequenceDesign sequence = SmallDesignResult().Sequences[0];
    // Candidates exist on both sides but no pair was accepted, so the lists are still written and
    // the no-pair message follows them.
    sequence.Combinations.clear();
    std::ostringstream out;
    WriteSequenceSection(out, sequence);
    EXPECT_NE(out.str().find("Selected Right Primers"), std::string::npos);
    EXPECT_NE(out.str().find("\r\n\r\nNo primer pairs found for this sequence.\r\n\r\n"),
              std::string::npos);
}

TEST(DesignReportTest, DroppedGroupPrimerIsNotListed) {
    DesignResult result = SmallDesignResult();
    result.Mode = PanelMode::GroupSpecific;
    result.Sequences[0].LeftPrimers[0].GroupMarker = "_2_";
    // Clearing the sequence marks a primer as dropped by group-specific selection, so its F40_ row
    // disappears. The kept primer's marker _2_ goes into its name, giving 1_2_F5_24.
    result.Sequences[0].LeftPrimers[1].Sequence.clear();
    std::string text = ReportText(result, false);
    EXPECT_NE(text.find("The group-specific PCR primers and combinations for all these "
                        "sequences:\r\n\r\n\r\n"),
              std::string::npos);
    EXPECT_NE(text.find(">1_2_F5_24 Tm="), std::string::npos);
    EXPECT_EQ(text.find("F40_"), std::string::npos);
    // The heading still counts the candidates found.
    EXPECT_NE(text.find("Regular PCR: ( 2 )"), std::string::npos);
}

TEST(DesignReportTest, MultiplexNamesSequencesWithoutPairs) {
    DesignResult result = SmallDesignResult();
    result.Mode = PanelMode::Multiplex;
    result.Sequences[1].Combinations.clear();
    std::ostringstream out;
    // In multiplex mode only sequence 2 (beta) has lost its combinations, so it alone is named.
    WriteSequencesWithoutPairs(out, result);
    EXPECT_EQ(out.str(), "\r\nSequence >beta \r\n no primer pairs found.\r\n\r\n");
}

}  // namespace
}  // namespace amplora::design
