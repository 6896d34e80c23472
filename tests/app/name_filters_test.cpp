/*
 * Checks RunNameFilter, which finds records by repeated title or sequence, or by words in the
 * title. It returns the written report, a count, the remaining records and the rebuilt box text.
 * Test tables are built from title/sequence pairs, and the expected report is rebuilt from record
 * indexes with Written. TakeRemainingRecords is then checked against a Workspace in its three
 * input states.
 */
#include "app/name_filters.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/workspace.hpp"
#include "report/stamp.hpp"
#include "seq/alphabet.hpp"

namespace amplora::app {
namespace {

struct Entry {
    const char* title;
    const char* sequence;
};

// Each title becomes ">" plus the name plus " \r\n", and the sequence fills both sequence fields.
// The third field is the one the protein test fills with protein text.
seq::SequenceTable MakeTable(const std::vector<Entry>& entries) {
    seq::SequenceTable table;
    for (const Entry& e : entries) {
        table.Append({std::string(">") + e.title + " \r\n", e.sequence, e.sequence});
    }
    return table;
}

// The records `indexes` (1-based) written as the filter writes them.
std::string Written(const seq::SequenceTable& table, const std::vector<int>& indexes) {
    std::string text;
    // Titles already end in CR LF, so each written record is its title line, the DNA, then CR LF.
    for (int i : indexes) text += table[i].Title + table[i].Dna + "\r\n";
    return text;
}

// ShowInfo is turned off so the report holds only records. With defaults it starts with the
// standard header.
NameFilterResult Filter(const seq::SequenceTable& table, const NameFilterRequest& request,
                        seq::MoleculeType type = seq::MoleculeType::DnaRna) {
    report::ReportOptions options;
    options.ShowInfo = false;
    base::NullProgress progress;
    return RunNameFilter(table, type, request, options, progress);
}

// Turns off the word search, so only the title and sequence boxes decide the repeats.
NameFilterRequest Repeats(bool byName, bool bySequence, bool remove) {
    NameFilterRequest request;
    request.SqlTextEnabled = false;
    request.NameExactly = byName;
    request.SeqExactly = bySequence;
    request.RemoveItem = remove;
    return request;
}

// ANDOption true requires every word of the text in a title; false requires any word.
NameFilterRequest Words(const char* text, const char* separator, bool all, bool remove) {
    NameFilterRequest request;
    request.SqlText = text;
    request.Separator = separator;
    request.ANDOption = all;
    request.RemoveItem = remove;
    return request;
}

// Each title is reduced to its name and followed by ";". With trailing spaces, "a b" gives "a b;".
std::string Names(const seq::SequenceTable& table) {
    std::string names;
    for (const seq::SequenceRecord& r : table) names += seq::TitleToName(r.Title) + ";";
    return names;
}

TEST(NameFilters, CasesOfEveryMode) {
    const struct {
        const char* what;
        std::vector<Entry> records;
        NameFilterRequest request;
        std::vector<int> written;
        const char* remaining;  // names of the records left, with removal
    } cases[] = {
        {"lines grouped by the kept record in list order",
         {{"x", "a"}, {"y", "c"}, {"y", "g"}, {"x", "t"}},
         Repeats(true, false, false),
         {1, 2},
         ""},
        {"without removal each earlier record is written once per later duplicate",
         {{"x", "a"}, {"x", "c"}, {"x", "g"}},
         Repeats(true, false, false),
         {1, 1, 2},
         ""},
        {"with removal the later duplicates go",
         {{"x", "a"}, {"x", "c"}, {"x", "g"}},
         Repeats(true, false, true),
         {1, 1},
         "x;"},
        {"a later record entered as the antisense reverse is a repeat",
         {{"s1", "acggt"}, {"s2", "accgt"}, {"s3", "acggt"}},
         Repeats(false, true, true),
         {1, 1},
         "s1;"},
        {"by title or sequence: found through both lists, counted once",
         {{"a", "gg"}, {"a", "gg"}},
         Repeats(true, true, false),
         {1},
         ""},
        {"title or sequence is not transitive; a removed record is skipped on both sides",
         {{"a", "gg"}, {"b", "gg"}, {"b", "tt"}},
         Repeats(true, true, true),
         {1},
         "a;b;"},
        {"without removal the middle record pairs with the last",
         {{"a", "gg"}, {"b", "gg"}, {"b", "tt"}},
         Repeats(true, true, false),
         {1, 2},
         ""},
        {"both boxes test no antisense reverse",
         {{"a", "acggt"}, {"b", "accgt"}},
         Repeats(true, true, true),
         {},
         "a;b;"},
        {"an empty sequence counts as removed",
         {{"x", ""}, {"x", "a"}, {"y", ""}},
         Repeats(true, false, true),
         {},
         "x;"},
        {"the repeat filter with neither box finds nothing",
         {{"x", "a"}, {"x", "a"}},
         Repeats(false, false, true),
         {},
         "x;x;"},
        {"AND: only titles holding both words",
         {{"ab1 alpha", "a"}, {"ab2 beta", "c"}, {"alpha", "g"}},
         Words("AB alpha", " ", true, true),
         {1},
         "ab2 beta;alpha;"},
        {"OR: titles holding either word",
         {{"ab1 alpha", "a"}, {"ab2 beta", "c"}, {"gamma", "g"}},
         Words("alpha beta", " ", false, false),
         {1, 2},
         ""},
        {"two separators in a row: AND matches nothing",
         {{"a b", "a"}, {"###", "c"}},
         Words("a  b", " ", true, false),
         {},
         ""},
        {"the empty word matches no title, not even one holding ###",
         {{"a b", "a"}, {"x###", "c"}},
         Words("a  q", " ", false, false),
         {1},
         ""},
        {"a separator of several characters",
         {{"left one", "a"}, {"right two", "c"}, {"other", "g"}},
         Words("left one, two", ", ", false, false),
         {1, 2},
         ""},
        {"an empty separator leaves one word",
         {{"a b", "a"}, {"a", "c"}},
         Words("a b", "", false, false),
         {1},
         ""},
        {"the separator is used as typed, the search text lowered",
         {{"a", "a"}, {"b", "c"}, {"axb", "g"}},
         Words("aXb", "X", false, false),
         {3},
         ""},
        {"titles are searched as they are",
         {{"Alpha", "a"}, {"alpha", "c"}},
         Words("ALPHA", " ", false, false),
         {2},
         ""},
    };
    // Remaining is only compared when removal was asked for. Without removal, cases give "" there.
    for (const auto& c : cases) {
        seq::SequenceTable table = MakeTable(c.records);
        NameFilterResult result = Filter(table, c.request);
        EXPECT_EQ(result.Report, Written(table, c.written)) << c.what;
        EXPECT_EQ(result.Written, static_cast<int64_t>(c.written.size())) << c.what;
        if (c.request.RemoveItem) {
            EXPECT_EQ(Names(result.Remaining), c.remaining) << c.what;
        }
    }
}

// In protein mode the third field is compared. a and b share "mkv" although their DNA differs, so
// b goes and the report writes the protein text. c's DNA equals a's, but c is kept because no
// antisense or DNA test applies.
TEST(NameFilters, ProteinComparesProteinTextWithoutAntisense) {
    seq::SequenceTable table;
    table.Append({">a \r\n", "acggt", "mkv"});
    table.Append({">b \r\n", "accgt", "mkv"});
    table.Append({">c \r\n", "acggt", "ww"});
    NameFilterResult result = Filter(table, Repeats(false, true, true), seq::MoleculeType::Protein);
    EXPECT_EQ(result.Report, ">a \r\nmkv\r\n");
    // The rebuilt box begins with " \r\n", and every record but the last ends its sequence with "
    // \r\n".
    EXPECT_EQ(result.RebuiltBox, " \r\n>a \r\nmkv \r\n>c \r\nww");
}

TEST(NameFilters, RemovalRebuildsTheBoxAndASecondRunFindsNothing) {
    seq::SequenceTable table = MakeTable({{"a", "acgt"}, {"b", "acgt"}, {"c", "ttt"}});
    NameFilterResult first = Filter(table, Repeats(false, true, true));
    EXPECT_EQ(first.Removed, 1);
    EXPECT_EQ(first.RebuiltBox, " \r\n>a \r\nacgt \r\n>c \r\nttt");
    // After the removal no repeats are left, so a second run on the remaining records writes and
    // removes nothing.
    NameFilterResult second = Filter(first.Remaining, Repeats(false, true, true));
    EXPECT_EQ(second.Report, "");
    EXPECT_EQ(second.Removed, 0);
}

TEST(NameFilters, HeadingLinesWithShowInfo) {
    seq::SequenceTable table = MakeTable({{"a", "acgt"}});
    report::ReportOptions options;
    base::NullProgress progress;
    // Default options keep the heading: even with no title holding "zzz", the report is the
    // standard header plus CR LF.
    NameFilterResult result = RunNameFilter(table, seq::MoleculeType::DnaRna,
                                            Words("zzz", " ", false, false), options, progress);
    EXPECT_EQ(result.Report, report::StandardHeader() + "\r\n");
}

TEST(NameFilters, EmptySearchTextHasNoWork) {
    // An empty search text leaves nothing to do. The repeat filter counts as work even with
    // neither box ticked.
    EXPECT_FALSE(HasWork(Words("", " ", false, true)));
    EXPECT_TRUE(HasWork(Repeats(false, false, false)));
}

TEST(NameFilters, CancelStopsTheSearch) {
    std::vector<Entry> many(20000, Entry{"same", "acgt"});
    base::NullProgress progress;
    // The progress is cancelled before the run, and 20000 identical records give the search a long
    // loop. The run must throw OperationCancelled rather than return.
    progress.Cancel();
    EXPECT_THROW(RunNameFilter(MakeTable(many), seq::MoleculeType::DnaRna,
                               Repeats(true, false, false), {}, progress),
                 base::OperationCancelled);
}

// The table after a removal, in the three states of the workspace.
TEST(NameFilters, RemainingRecordsReachTheTable) {
    const std::string fasta = ">a\r\nacgt\r\n>b\r\nacgt\r\n>c\r\nggcc\r\n";
    for (int state = 0; state < 3; ++state) {
        Workspace ws;
        std::string expectedBox;
        if (state == 0) {  // interpretation on: the rebuilt box is re-read
            ws.SetBoxText(fasta);
        } else if (state == 1) {  // interpretation off
            ws.SetBoxText(fasta);
            ws.ToggleInterpretation();
        } else {  // "Load to Memory"
            std::istringstream in(fasta);
            ws.LoadToMemory({&in});
        }
        NameFilterResult result = Filter(ws.Table(), Repeats(false, true, true));
        const std::string rebuilt = result.RebuiltBox;
        // TakeRemainingRecords returns whether the box must be rewritten. That is true after text
        // input with interpretation on or off, and false after Load to Memory, where the box stays
        // empty.
        const bool rewrite = TakeRemainingRecords(ws, result);
        EXPECT_EQ(rewrite, state != 2) << state;
        if (rewrite) ws.SetBoxText(rebuilt);
        EXPECT_EQ(Names(ws.Table()), "a;c;") << state;
        // The second remaining record is c, so its DNA reaches index 2 of the table.
        EXPECT_EQ(ws.Table()[2].Dna, "ggcc") << state;
        EXPECT_EQ(ws.BoxText(), state == 2 ? "" : rebuilt) << state;
    }
}

}  // namespace
}  // namespace amplora::app
