#include "seq/read_sequences.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/line_ends.hpp"
#include "support/golden.hpp"

namespace amplora::seq {
namespace {

using Records = std::vector<std::pair<std::string, std::string>>;  // Title, Dna

Records TitlesAndDna(const SequenceTable& table) {
    Records out;
    for (const SequenceRecord& r : table) out.emplace_back(r.Title, r.Dna);
    return out;
}

std::string Fixture(const std::string& name) {
    return base::ToCrLf(testing::ReadSourceFile("tests/fixtures/input/" + name));
}

struct Read {
    int32_t count = 0;
    int32_t format = -1;
    Records records;
};

Read ReadText(std::string_view text, int32_t capacity = SequenceTable::kDefaultCapacity) {
    SequenceTable table(capacity);
    Read r;
    r.count = ReadSequences(text, table, r.format);
    r.records = TitlesAndDna(table);
    return r;
}

TEST(DetectFormat, LaterTestsOverrideEarlierOnes) {
    const std::vector<std::pair<std::string, int32_t>> cases = {
        {"acgt", kPlainText},
        {">a\r\nacgt", kFasta},
        {">x\r\naccession y\r\n//", kGenBank},
        {"// before accession", kPlainText},
        {">a\r\n#mega", kMega},
        {"query: 1 acg\r\nsbjct: 1 acg\r\n>hit", kBlast},
        {"sbjct before query", kPlainText},
        {"x.msf msf: 5\r\n//\r\nquery sbjct", kMsf},
        {"// msf", kPlainText},
    };
    for (const auto& [text, format] : cases) EXPECT_EQ(DetectFormat(text), format) << text;
}

TEST(ReadSequences, PlainTextIsLowerCasedIntoOneUntitledRecord) {
    Read r = ReadText("  ACGT acgt  ");
    EXPECT_EQ(r.format, kPlainText);
    EXPECT_EQ(r.records, (Records{{"> \r\n", "acgt acgt"}}));
}

TEST(ReadSequences, BlankTextLeavesTheTableUntouched) {
    SequenceTable table;
    table.Append({"> \r\n", "acgt", ""});
    int32_t format = -1;
    EXPECT_EQ(ReadSequences("   ", table, format), 0);
    EXPECT_EQ(format, kPlainText);
    EXPECT_EQ(table.Count(), 1);
}

TEST(ReadFasta, TitlesNumberingAndDroppedRecords) {
    const std::vector<std::pair<std::string, Records>> cases = {
        // an empty title line gets the piece's ordinal; a record without letters is dropped
        {">a\r\nacgt\r\n>\r\nggcc\r\n>c\r\n123\r\n",
         {{">a \r\n", "\nacgt\r\n"}, {">2 \r\n", "\nggcc\r\n"}}},
        // text before the first ">" is ignored; no line break: all sequence, numbered title
        {"gggg\r\n>x\r\naa\r\n>tttt", {{">x \r\n", "\naa\r\n"}, {">2 \r\n", "tttt"}}},
        // a line feed before the carriage return ends the title; the title is not trimmed
        {"> t1 \ncc\r\n", {{"> t1  \r\n", "cc\r\n"}}},
        // no ">" at all: one untitled record, or none without sequence letters
        {"acgt", {{"> \r\n", "acgt"}}},
        {"123 hpq*", {}},
    };
    for (const auto& [text, expected] : cases) {
        SequenceTable table;
        EXPECT_EQ(ReadFasta(text, table), static_cast<int32_t>(expected.size())) << text;
        EXPECT_EQ(TitlesAndDna(table), expected) << text;
    }
}

TEST(ReadGenBank, ReadsConsecutiveEntriesAndSkipsFeatureKeysNamedOrigin) {
    Read r = ReadText(Fixture("two_entries.gb"));
    EXPECT_EQ(r.format, kGenBank);
    EXPECT_EQ(r.records, (Records{{">amp0001\r\n \r\n", "\r\n        1 acgtacgtac gtacgtacgt acgt"},
                                  {">amp0002\r\n \r\n", "\r\n        1 ggccggccgg cc"}}));
}

TEST(ReadGenBank, EntryWithoutOriginEndsTheReadingWithAnEmptySequence) {
    SequenceTable table;
    std::string text = "locus a\r\naccession   x1\r\nversion x1.1\r\n//\r\nlocus b\r\n";
    EXPECT_EQ(ReadGenBank(text, table), 1);
    EXPECT_EQ(TitlesAndDna(table), (Records{{">x1\r\n \r\n", ""}}));
}

TEST(ReadMega, InterleavedBlocksAreJoinedByName) {
    Read r = ReadText(Fixture("interleaved.meg"));
    EXPECT_EQ(r.format, kMega);
    EXPECT_EQ(r.records,
              (Records{{">alpha  \r\n", "acgtacgtttttcccc"}, {">beta  \r\n", "acgaacgattgtccgc"}}));
}

TEST(ReadMega, LineFeedsWithoutCarriageReturnsGiveNoRecords) {
    SequenceTable table;
    EXPECT_EQ(ReadMega("#mega\n#a acgt\n#b acgt\n", table), 0);
}

TEST(ReadMsf, NamesJoinedAndDotGapsWrittenAsDashes) {
    Read r = ReadText(Fixture("gaps.msf"));
    EXPECT_EQ(r.format, kMsf);
    EXPECT_EQ(r.records,
              (Records{{">alpha \r\n", "acgt--acgtgg--"}, {">beta \r\n", "acgtttacg-ggcc"}}));
}

TEST(ReadMsf, RulerLineBecomesAnUntitledRecordAndShortLinesDoNotBreakTheReading) {
    SequenceTable table;
    // A ruler line, then a line without a four-blank gap before a proper one.
    std::string text = "x msf\r\n//\r\n\r\n          1    10\r\nshort line\r\nbeta    ac.t\r\n";
    ReadMsf(text, table);
    EXPECT_EQ(TitlesAndDna(table), (Records{{"> \r\n", "1    10"}, {">beta \r\n", "ac-t"}}));
}

TEST(ReadBlast, CollectsSubjectLinesPerHit) {
    Read r = ReadText(Fixture("hits.blast"));
    EXPECT_EQ(r.format, kBlast);
    EXPECT_EQ(r.records,
              (Records{{">hit1 first subject", " \r\n5  acgtacgtac 14 \r\n15 ggccttaagg 24 \r\n"},
                       {">hit2 second subject", " \r\n1  acgtac 6 \r\n"}}));
}

TEST(ReadBlast, HitTitleWithoutCarriageReturnHasAnEmptyBlock) {
    SequenceTable table;
    EXPECT_EQ(ReadBlast(">a\r\nsbjct: 1 ac 2\r\n>b sbjct: 3 gg", table), 2);
    EXPECT_EQ(TitlesAndDna(table), (Records{{">a", " \r\n1 ac 2 \r\n"}, {">", " \r\n"}}));
}

TEST(ReadBlast, ReportWithoutHitTitlesGathersAllSubjectLines) {
    SequenceTable table;
    EXPECT_EQ(ReadBlast("query: 1 ac 2\r\nsbjct: 7 ac 8\r\n", table), 1);
    EXPECT_EQ(TitlesAndDna(table), (Records{{">sbjct", " \r\n7 ac 8 \r\n"}}));
}

TEST(Readers, RecordsPastTheCapacityAreLeftOutAndCounted) {
    struct Case {
        std::string text;
        Records stored;
        int32_t leftOut;
    };
    const std::vector<Case> cases = {
        {">a\r\nc\r\n>b\r\ng\r\n>c\r\nt\r\n>d\r\n", {{">a \r\n", "\nc\r\n"}}, 2},
        // a name that did not fit stays out in later blocks too
        {"#mega\r\n#a ac\r\n#b gg\r\n#a tt\r\n#b cc\r\n", {{">a  \r\n", "actt"}}, 1},
        {"x msf\r\n//\r\n\r\nalpha    ac\r\nbeta    gg\r\nalpha    tt\r\n",
         {{">alpha \r\n", "actt"}},
         1},
        // the last stored hit's block still ends at the next hit's title
        {"query\r\n>h1\r\nsbjct: 1 ac 2\r\n>h2\r\nsbjct: 9 gg 10\r\n",
         {{">h1", " \r\n1 ac 2 \r\n"}},
         1},
    };
    for (const Case& c : cases) {
        SequenceTable table(1);
        int32_t format = 0;
        EXPECT_EQ(ReadSequences(c.text, table, format), 1) << c.text;
        EXPECT_EQ(TitlesAndDna(table), c.stored) << c.text;
        EXPECT_EQ(table.LeftOut(), c.leftOut) << c.text;
    }
}

TEST(Readers, EveryLineEndStyleReadsTheSame) {
    for (const char* name :
         {"three.fa", "two_entries.gb", "interleaved.meg", "gaps.msf", "hits.blast"}) {
        std::string lf = testing::ReadSourceFile(std::string("tests/fixtures/input/") + name);
        std::string cr = lf, crlf;
        for (char& c : cr) c = c == '\n' ? '\r' : c;
        for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        Read expected = ReadText(base::ToCrLf(lf));
        EXPECT_GT(expected.count, 0) << name;
        for (const std::string& styled : {cr, crlf}) {
            Read got = ReadText(base::ToCrLf(styled));
            EXPECT_EQ(got.format, expected.format) << name;
            EXPECT_EQ(got.records, expected.records) << name;
        }
    }
}

}  // namespace
}  // namespace amplora::seq
