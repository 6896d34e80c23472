/*
 * Tests the primer list outputs: the text report of every combination mode against one golden
 * file, CRLF line ends, XML with hostile names checked by xmllint, and the worksheet read back
 * through openpyxl. RunSmallList runs the check on the fixture list with the given mode, selection
 * and all-Tm flag.
 */
#include "tools/primer_list_report.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/line_ends.hpp"
#include "support/golden.hpp"
#include "support/xlsx_reader.hpp"
#include "tools/primer_list_fixture.hpp"

namespace amplora::tools {
namespace {

PrimerListResult RunSmallList(CombinationMode mode, int selected = 1, bool allTm = false) {
    PrimerListParameters p;
    p.mode = mode;
    p.selected = selected;
    p.allTmShow = allTm;
    base::NullProgress progress;
    return RunPrimerListCheck(testing::SmallPrimerList(), p, oligo::ReactionConditions{}, progress);
}

TEST(PrimerListReport, LayoutOfEveryCombinationMode) {
    // The fixed time stamp and user name keep the golden text the same whenever and by whomever it
    // is run.
    setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    setenv("AMPLORA_USER", "tester", 1);
    const std::pair<const char*, PrimerListResult> runs[] = {
        {"individual", RunSmallList(CombinationMode::Individual)},
        {"all", RunSmallList(CombinationMode::AllAgainstAll)},
        {"selected=2", RunSmallList(CombinationMode::AgainstSelected, 2)},
        {"fr, all Tm", RunSmallList(CombinationMode::ForwardReverse, 1, true)},
        {"pairs", RunSmallList(CombinationMode::AllPairs)},
    };
    std::string all;
    for (const auto& [name, result] : runs) {
        std::ostringstream text;
        WritePrimerListReport(text, result);
        // Each report gets a "==== <name>" heading, passes through ToOutputLineEnds with false,
        // and is joined into a single golden text.
        all += std::string("==== ") + name + "\n" + base::ToOutputLineEnds(text.str(), false);
    }
    EXPECT_EQ(amplora::testing::CompareGolden("primers_small_modes.txt", all), "");
}

TEST(PrimerListReport, ReportLinesEndInCrLf) {
    std::ostringstream text;
    WritePrimerListReport(text, RunSmallList(CombinationMode::AllAgainstAll));
    const std::string s = text.str();
    // Every '\n' must follow a '\r'. A '\n' at position 0 fails too, since no byte comes before
    // it.
    for (size_t at = s.find('\n'); at != std::string::npos; at = s.find('\n', at + 1)) {
        ASSERT_GT(at, 0u);
        ASSERT_EQ(s[at - 1], '\r') << "bare LF at " << at;
    }
}

TEST(PrimerListReport, XmlParsesAndKeepsHostileNames) {
    // The test is skipped, not failed, when xmllint is missing.
    if (std::system("xmllint --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xmllint";
    PrimerListResult result = RunSmallList(CombinationMode::Individual);
    // &, <, > and quotes must be escaped in the XML and come back unchanged through XPath.
    result.properties[0].name = "a&b <c> \"d\"";
    std::ostringstream xml;
    WritePrimerListXml(xml, result);
    const auto path = std::filesystem::temp_directory_path() / "amplora_primer_list_check.xml";
    std::ofstream(path, std::ios::binary) << xml.str();
    const std::string file = path.string();
    using amplora::testing::CommandText;
    // --noout prints nothing for well-formed XML, so any text here is a parse error.
    EXPECT_EQ(CommandText("xmllint --noout '" + file + "' 2>&1"), "");
    EXPECT_EQ(CommandText("xmllint --xpath 'string(/primers_list/primer[1]/@id)' '" + file + "'"),
              "a&b <c> \"d\"\n");
    EXPECT_EQ(CommandText("xmllint --xpath 'count(/primers_list/primer)' '" + file + "'"),
              "5\n");  // the primer without sequence is left out
    std::filesystem::remove(path);
}

TEST(PrimerListReport, SheetHoldsTheDocumentedColumns) {
    report::Workbook book;
    AddPrimerListSheet(book, RunSmallList(CombinationMode::Individual));
    const auto path = std::filesystem::temp_directory_path() / "amplora_primer_list_check.xlsx";
    ASSERT_TRUE(book.Save(path));
    const auto read = amplora::testing::ReadXlsx(path.string());
    std::filesystem::remove(path);
    ASSERT_EQ(read.status, 0) << read.text;
    const std::string& dump = read.text;
    EXPECT_THAT(dump, ::testing::StartsWith(
                          "sheet|Primers List\n"
                          "cell|A1|'Name'|General|Courier New|plain\n"
                          "cell|B1|'Sequence'|General|Courier New|plain\n"
                          "cell|C1|'Length (bp)'|General|Courier New|plain\n"
                          "cell|D1|'Tm'|General|Courier New|plain\n"
                          "cell|E1|'Tm10'|General|Courier New|plain\n"
                          "cell|F1|'[CG%]'|General|Courier New|plain\n"
                          "cell|G1|'Molecular Weight (Dalton)'|General|Courier New|plain\n"
                          "cell|H1|'Primer Quality (0-140)'|General|Courier New|plain\n"
                          "cell|A2|'egfr_f'|General|Courier New|plain\n"
                          "cell|B2|'ctgacgtagcatcagtgccaggtac'|General|Courier New|plain\n"
                          "cell|C2|25|General|Courier New|plain\n"));
    EXPECT_THAT(dump, ::testing::HasSubstr("cell|G2|7667|##,0|Courier New|plain\n"));
    EXPECT_THAT(dump, ::testing::HasSubstr("cell|H2|119|###|Courier New|plain\n"));
    // The five primers with sequence fill rows 2 to 6 one after another. Row 7 stays empty because
    // the record without sequence is dropped.
    EXPECT_THAT(dump, ::testing::HasSubstr("cell|A6|'lone_f'"));  // rows without gaps
    EXPECT_THAT(dump, ::testing::Not(::testing::HasSubstr("cell|A7|")));
}

}  // namespace
}  // namespace amplora::tools
