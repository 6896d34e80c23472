/*
 * Runs each sequence tool through RunSequenceTool over a small DNA table and a small protein
 * table, and compares the reports with golden files after their line ends are converted. Further
 * tests check the info header and each tool's heading, CRLF line ends, empty tables, and how
 * fragment positions are read from a title and cut from a sequence. The fixture's SetUp pins the
 * environment that the header's user name and timestamp come from. Because of that, the literal
 * header strings below match byte for byte.
 */
#include "tools/sequence_tools.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/line_ends.hpp"
#include "seq/translation.hpp"
#include "support/golden.hpp"
#include "tools/fragment_extract.hpp"

namespace amplora::tools {
namespace {

// The eight tools looped over by the CRLF and empty-table tests; a tool left out of this list is
// not covered by them.
const SequenceTool kAllTools[] = {
    SequenceTool::Clean,     SequenceTool::Reverse,
    SequenceTool::AntiSense, SequenceTool::AntiSenseReverse,
    SequenceTool::Translate, SequenceTool::Join,
    SequenceTool::Fragments, SequenceTool::LowComplexity,
};

seq::SequenceTable MakeTable(const std::vector<seq::SequenceRecord>& records) {
    seq::SequenceTable table;
    // Records are appended in the given order, and the reports list them in that order, so the
    // golden files depend on it.
    for (const auto& r : records) table.Append(r);
    return table;
}

// Three DNA records: one with fragment positions, one empty, one with an option tag.
seq::SequenceTable DnaTable() {
    // Fields are title, sequence and a third field left empty for DNA. The first sequence contains
    // letters other than acgt and long runs of a, and its title's numbers are the positions
    // Fragments reads.
    return MakeTable({
        {">seq1 3 12 30 \r\n",
         "atggcnaaacgtacgtaaaaaaaaaaaaaaaaaaaacgtmrtagcatgcaagttccggatcgatttgcaggc"
         "aaaaaaaaaaaaaaaaaaaaaaaaaaa",
         ""},
        {">empty \r\n", "", ""},
        {">seq3 -npcr \r\n", "ttgacca", ""},
    });
}

seq::SequenceTable ProteinTable() {
    // Here the sequence field holds the back-translation of "mkw*" and the third field holds the
    // protein itself; the second record is empty in both.
    return MakeTable({
        {">prot1 \r\n", seq::BackTranslate("mkw*"), "mkw*"},
        {">none \r\n", "", ""},
    });
}

report::ReportOptions Options(bool showInfo, bool showLength) {
    // Only the two flags are set; every other report option keeps its default.
    report::ReportOptions options;
    options.ShowInfo = showInfo;
    options.ShowLength = showLength;
    return options;
}

class SequenceToolsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Overwrite is 1, so values already in the environment are replaced before each test.
        setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
        setenv("AMPLORA_USER", "tester", 1);
    }

    static void ExpectGolden(const std::string& name, const std::string& report) {
        // CompareGolden yields an empty string on a match, so on failure its text becomes the
        // assertion message.
        EXPECT_EQ(testing::CompareGolden(name, base::ToOutputLineEnds(report, false)), "");
    }
};

TEST_F(SequenceToolsTest, DnaReportsMatchGolden) {
    const struct {
        SequenceTool tool;
        const char* golden;
    } cases[] = {
        {SequenceTool::Clean, "seq_clean.txt"},
        {SequenceTool::Reverse, "seq_reverse.txt"},
        {SequenceTool::AntiSense, "seq_antisense.txt"},
        {SequenceTool::AntiSenseReverse, "seq_antisense_reverse.txt"},
        {SequenceTool::Translate, "seq_translate_dna.txt"},
        {SequenceTool::Join, "seq_join.txt"},
        {SequenceTool::Fragments, "seq_fragments.txt"},
        {SequenceTool::LowComplexity, "seq_low_complexity.txt"},
    };
    const seq::SequenceTable table = DnaTable();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        // The golden files were made with ShowLength on for every tool but Clean, so changing
        // these options changes the expected text.
        ExpectGolden(c.golden, RunSequenceTool(c.tool, table, seq::MoleculeType::DnaRna,
                                               Options(false, c.tool != SequenceTool::Clean)));
    }
}

TEST_F(SequenceToolsTest, ProteinReportsMatchGolden) {
    const seq::SequenceTable table = ProteinTable();
    std::string strands;
    // The four strand tools' reports are concatenated into one golden file, in this order.
    for (auto tool : {SequenceTool::Clean, SequenceTool::Reverse, SequenceTool::AntiSense,
                      SequenceTool::AntiSenseReverse}) {
        strands += RunSequenceTool(tool, table, seq::MoleculeType::Protein, Options(false, true));
    }
    ExpectGolden("seq_strands_protein.txt", strands);
    ExpectGolden("seq_translate_protein.txt",
                 RunSequenceTool(SequenceTool::Translate, table, seq::MoleculeType::Protein,
                                 Options(false, true)));
    ExpectGolden("seq_join_protein.txt",
                 RunSequenceTool(SequenceTool::Join, table, seq::MoleculeType::Protein,
                                 Options(false, false)));
}

TEST_F(SequenceToolsTest, ShowInfoAddsHeaderAndHeading) {
    const seq::SequenceTable table = DnaTable();
    // Program name, then the user name from AMPLORA_USER in capitals, then the timestamp from
    // SOURCE_DATE_EPOCH, then a blank line.
    const std::string header = "Amplora TESTER\r\n2023-11-14 22:13:20\r\n\r\n";
    const struct {
        SequenceTool tool;
        std::string heading;
    } cases[] = {
        {SequenceTool::Clean, "\r\n"},
        {SequenceTool::Reverse, " Reverse Sequence \r\n\r\n"},
        {SequenceTool::AntiSense, " Antisense Sequence \r\n\r\n"},
        {SequenceTool::AntiSenseReverse, " Antisense Reverse Sequence \r\n\r\n"},
        {SequenceTool::Join, " Joining Sequences \r\n\r\n>\r\n"},
        {SequenceTool::Translate, ">seq1"},
        {SequenceTool::LowComplexity, ">seq1"},
        {SequenceTool::Fragments, ">seq1"},
    };
    for (const auto& c : cases) {
        const std::string withInfo =
            RunSequenceTool(c.tool, table, seq::MoleculeType::DnaRna, Options(true, false));
        // Only the prefix as long as header plus heading is compared, so the report's body does
        // not matter here.
        EXPECT_EQ(withInfo.substr(0, header.size() + c.heading.size()), header + c.heading)
            << ToolCaption(c.tool);
        // Without ShowInfo, Fragments is the only tool whose report still begins with the header.
        const std::string without =
            RunSequenceTool(c.tool, table, seq::MoleculeType::DnaRna, Options(false, false));
        // Fragment Extract writes the header in any case.
        EXPECT_EQ(without.starts_with(header), c.tool == SequenceTool::Fragments)
            << ToolCaption(c.tool);
    }
}

TEST_F(SequenceToolsTest, EveryLineEndsInCrLf) {
    for (auto tool : kAllTools) {
        for (auto molecule : {seq::MoleculeType::DnaRna, seq::MoleculeType::Protein}) {
            const std::string text = RunSequenceTool(
                tool, molecule == seq::MoleculeType::DnaRna ? DnaTable() : ProteinTable(), molecule,
                Options(true, true));
            ASSERT_FALSE(text.empty());
            EXPECT_TRUE(text.ends_with("\r\n")) << ToolCaption(tool);
            // Walks every '\n'; the i > 0 check guards a newline that would stand first.
            for (size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1)) {
                ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << ToolCaption(tool) << " at " << i;
            }
        }
    }
}

TEST_F(SequenceToolsTest, EmptyTableGivesNoReport) {
    const seq::SequenceTable empty;
    for (auto tool : kAllTools) {
        // Even with ShowInfo on, an empty table gives an empty string, not a header alone.
        EXPECT_EQ(RunSequenceTool(tool, empty, seq::MoleculeType::DnaRna, Options(true, true)), "")
            << ToolCaption(tool);
    }
}

TEST(FragmentPositions, NumbersAfterTheName) {
    // Pieces after the name are split on blanks and keep only their digits, so "-5" gives 5 and
    // "12.5" gives 125. A piece whose digits give 0, or that has none such as the final "\r\n",
    // comes out as 1. A title without a blank gives no positions.
    const struct {
        const char* title;
        std::vector<int32_t> positions;
    } cases[] = {
        {">seq1 120 480 900 \r\n", {120, 480, 900, 1}},
        {">seq1 \r\n", {1}},
        {">seq1  -5 x0  12.5 \r\n", {5, 1, 125, 1}},  // blank pieces are skipped
        {">seq1", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(FragmentPositions(c.title), c.positions) << c.title;
}

TEST_F(SequenceToolsTest, FragmentExtractEdgeCases) {
    const std::string header = "Amplora TESTER\r\n2023-11-14 22:13:20\r\n\r\n";
    // Positions act as 1-based, inclusive from-to pairs: 4 6 over acgtacgt gives "tac". A downward
    // pair gives the title only, an end past the sequence is cut to its last base, and a start
    // past it gives an empty fragment.
    const struct {
        const char* title;
        std::string expected;
    } cases[] = {
        {">name \r\n", ""},
        {">one 4 \r\n", ">one 4 \r\n\r\n\r\n"},
        {">two 4 6 \r\n", ">two 4 6 \r\n> from  4 - 6 \r\ntac\r\n\r\n\r\n"},
        {">down 6 4 \r\n", ">down 6 4 \r\n\r\n\r\n"},
        {">past 8 99 \r\n", ">past 8 99 \r\n> from  8 - 99 \r\nt\r\n\r\n\r\n"},
        {">beyond 20 30 \r\n", ">beyond 20 30 \r\n> from  20 - 30 \r\n\r\n\r\n\r\n"},
    };
    for (const auto& c : cases) {
        const seq::SequenceTable table = MakeTable({{c.title, "acgtacgt", ""}});
        EXPECT_EQ(RunSequenceTool(SequenceTool::Fragments, table, seq::MoleculeType::DnaRna,
                                  Options(false, false)),
                  header + c.expected)
            << c.title;
    }
}

}  // namespace
}  // namespace amplora::tools
