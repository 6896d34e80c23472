/*
 * Tests the alignment search's parts on small inputs. These are corrected settings written back to
 * their boxes, the mapping of list text positions to records, and the status line of read queries.
 * They also cover a full FastSearch in which a short query lowers the minimal length, and
 * fragments read back from report lines.
 */
#include "align/alignment_search.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "align/alignment_collection.hpp"
#include "align/list_text.hpp"

namespace amplora::align {
namespace {

using ::testing::HasSubstr;

// The table the main window holds for `text`: records read and cleaned to their letters.
seq::SequenceTable Read(const std::string& text) {
    return ReadQueries(text, seq::MoleculeType::DnaRna);
}

TEST(SearchSettings, CorrectionsWrittenBack) {
    struct Case {
        const char* what;
        SearchSettings in;
        std::vector<std::pair<std::string, std::string>> corrections;
    };
    auto with = [](auto change) {
        SearchSettings s;
        change(s);
        return s;
    };
    // Each case changes one default. The expected pairs are box name and written value, in the
    // order the corrections come. A word size of INT32_MAX raises the filter and minimal length to
    // INT32_MAX itself, not past it.
    const Case cases[] = {
        {"defaults stand", SearchSettings{}, {}},
        {"word size 1", with([](SearchSettings& s) { s.wSize = 1; }), {{"wSize", "2"}}},
        {"filter 1 with word 5", with([](SearchSettings& s) { s.fSize = 1; }), {{"fSize", "7"}}},
        {"minimal length 3 with filter 15",
         with([](SearchSettings& s) { s.SecFilter = 3; }),
         {{"SecFilter", "17"}}},
        {"similarity 15",
         with([](SearchSettings& s) { s.SimilarText = 15; }),
         {{"SimilarText", "80"}}},
        {"similarity 120",
         with([](SearchSettings& s) { s.SimilarText = 120; }),
         {{"SimilarText", "80"}}},
        {"gap -1", with([](SearchSettings& s) { s.gSize = -1; }), {{"gSize", "0"}}},
        {"width 7", with([](SearchSettings& s) { s.OutputWidth = 7; }), {{"OutputWidth", "500"}}},
        {"width 10 stands", with([](SearchSettings& s) { s.OutputWidth = 10; }), {}},
        {"huge word size",
         with([](SearchSettings& s) { s.wSize = INT32_MAX; }),
         {{"fSize", "2147483647"}, {"SecFilter", "2147483647"}}},
    };
    for (const Case& c : cases) {
        SearchSettings s = c.in;
        std::vector<std::pair<std::string, std::string>> made;
        for (const SettingCorrection& m : CorrectSearchSettings(s))
            made.emplace_back(m.box, m.value);
        // Comparing whole vectors also checks that no extra correction is made.
        EXPECT_EQ(made, c.corrections) << c.what;
    }
    // Similarity 75 stands, while 7, like 15 and 120 above, is set to 80.
    EXPECT_EQ(CorrectSimilarText(75), 75);
    EXPECT_EQ(CorrectSimilarText(7), 80);
}

TEST(ListText, PlacesPositionsInRecords) {
    seq::SequenceTable table;
    table.Append({">one \r\n", "acgt", ""});
    table.Append({">two \r\n", "gg", ""});
    const ListText list(table, seq::MoleculeType::DnaRna);
    EXPECT_EQ(list.Text(), ">one \r\nacgt \r\n>two \r\ngg \r\n");
    const struct {
        int64_t position;
        int32_t record;
    } cases[] = {{0, 0}, {1, 1}, {8, 1}, {14, 1}, {15, 2}, {26, 2}, {27, 0}};
    for (const auto& c : cases) EXPECT_EQ(list.RecordAt(c.position), c.record) << c.position;
    EXPECT_EQ(list.SequenceStart(1), 8);
    EXPECT_EQ(list.SequenceStart(2), 22);
}

TEST(ReadQueries, StatusCountsLetters) {
    const seq::SequenceTable dna =
        ReadQueries(">a\r\nacgtn\r\n>b\r\nac gt\r\n", seq::MoleculeType::DnaRna);
    // Cleaning drops the space in "ac gt", so 5 + 4 letters give DNA: 9 for 2 records. The protein
    // status also shows DNA: 9 for its 3 letters, and a text of blanks reads as no records.
    EXPECT_EQ(QueryStatus(dna, seq::MoleculeType::DnaRna), "2 : DNA: 9");
    const seq::SequenceTable protein = ReadQueries(">p\r\nmkv\r\n", seq::MoleculeType::Protein);
    EXPECT_EQ(QueryStatus(protein, seq::MoleculeType::Protein), "1 :  DNA: 9   Protein: 3");
    EXPECT_EQ(ReadQueries("   ", seq::MoleculeType::DnaRna).Count(), 0);
}

// A query not longer than the minimal alignment length lowers it to its length - 1 for itself
// and every later query.
TEST(FastSearch, ShortQueryLowersTheMinimalLengthForLaterQueries) {
    const std::string core = "gattacacgtcctgaggtcatgcaag";
    const seq::SequenceTable list = Read(">list\r\ntttttttttt" + core + "cccccccccc\r\n");
    const seq::SequenceTable queries = ReadQueries(
        ">short\r\n" + core.substr(0, 12) + "\r\n>later\r\n" + core.substr(5, 14) + "\r\n",
        seq::MoleculeType::DnaRna);
    SearchSettings settings;
    // Both queries lie whole in the list, so the expected totals are their own lengths, 12 and 14.
    settings.fSize = 8;
    settings.AntiReverse = false;
    report::ReportOptions options;
    options.ShowInfo = false;
    base::NullProgress progress;
    const SearchResult result =
        FastSearch(list, queries, seq::MoleculeType::DnaRna, settings, options, progress);
    EXPECT_THAT(result.report, HasSubstr("Total Alignment Length:  12 bp"));
    EXPECT_THAT(result.report, HasSubstr("Total Alignment Length:  14 bp"));
}

TEST(ReadCollectedFragments, ListSideLineOfTheFirstBlock) {
    const std::string report =
        ">q1 \r\n"
        "\r\n"
        ">list one \r\n"
        "Similarity=96%\r\n"
        " 1            acgt-acgt     8 \r\n"
        "              |||| ||||\r\n"
        " 11           acgtaacgt     19 \r\n"
        "\r\n"
        "Similarity=90%\r\n"
        " 1            aaaa          4 \r\n"
        "              ||||\r\n"
        " 0            cccc          3 \r\n"
        "Similarity=90%\r\n"
        " 5\r\n"
        "x\r\n"
        " 7  gg-t  9 \n";
    // The list side is read from the third line after each Similarity= line, with gaps dropped
    // ("gg-t" gives "ggt"), also under a bare \n ending. The block whose list line starts at 0
    // gives nothing, so only two fragments are found. The name is the title after '>', with its
    // trailing space kept.
    const std::vector<CollectedFragment> found = ReadCollectedFragments(report);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].queryName, "list one ");
    EXPECT_EQ(found[0].text, "acgtaacgt");
    // The antisense reverse of "acgtaacgt" is its reverse complement, "acgttacgt".
    EXPECT_EQ(found[0].antisenseReverse, "acgttacgt");
    EXPECT_EQ(found[1].text, "ggt");
    EXPECT_TRUE(ReadCollectedFragments("Similarity=\n  \n\n").empty());
}

}  // namespace
}  // namespace amplora::align
