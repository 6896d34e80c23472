/*
 * Tests format detection and the readers for FASTA, GenBank, MEGA, MSF, EMBL and BLAST text. Each
 * reader is called both through ReadSequences, which detects the format and fills a SequenceTable,
 * and directly. Fixtures are turned into CR LF text before reading. The expected titles and
 * sequences show exactly what each reader keeps, blanks and line ends included. Tables of capacity
 * 1 check that records past the capacity are counted as left out instead of stored.
 */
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

// Keeps each record's title and DNA in table order; the protein field is not compared.
Records TitlesAndDna(const SequenceTable& table) {
    Records out;
    for (const SequenceRecord& r : table) out.emplace_back(r.Title, r.Dna);
    return out;
}

// Fixtures are stored with LF line ends and read from the source tree, so ToCrLf gives the readers
// CR LF text.
std::string Fixture(const std::string& name) {
    return base::ToCrLf(testing::ReadSourceFile("tests/fixtures/input/" + name));
}

struct Read {
    int32_t count = 0;
    int32_t format = -1;
    Records records;
};

// Reads into a fresh table of the given capacity and gathers the returned count, the detected
// format and the records into one value that tests can compare.
Read ReadText(std::string_view text, int32_t capacity = SequenceTable::kDefaultCapacity) {
    SequenceTable table(capacity);
    Read r;
    r.count = ReadSequences(text, table, r.format);
    r.records = TitlesAndDna(table);
    return r;
}

// Each format is told by its lines, not by a word anywhere: a GenBank entry whose translation
// holds "msf" stays GenBank.
TEST(DetectFormat, StructureAtLineStarts) {
    // Keywords count only at line starts and in their order. GenBank needs locus, origin and //,
    // and wins even after a leading > line. BLAST needs query before sbjct on a later line. MSF
    // needs an MSF: line ending in .. and then //. EMBL needs ID, then SQ, then //. Failing all of
    // these, a leading > gives FASTA and a leading #mega gives MEGA.
    const std::vector<std::pair<std::string, int32_t>> cases = {
        {"acgt", kPlainText},
        {">a\r\nacgt", kFasta},
        {">x\r\nLOCUS y\r\nORIGIN\r\n  1 acgt\r\n//", kGenBank},
        {"locus y\r\n/translation=\"mkmsfqr\"\r\norigin\r\n//\r\n", kGenBank},
        {">x\r\naccession y\r\n//", kFasta},
        {"a locus\r\norigin\r\n//", kPlainText},
        {"#mega\r\n#a acgt", kMega},
        {">a\r\n#mega", kFasta},
        {"BLASTN 2.0\r\nQuery= q\r\n>hit\r\nSbjct: 1 acg", kBlast},
        {"query sbjct", kPlainText},
        {"sbjct: 1\r\nquery: 1", kPlainText},
        {"x.msf  MSF: 5  Type: N  Check: 1 ..\r\n Name: a\r\n//\r\na acgta", kMsf},
        {"  MSF:  5  Type: N  Check: 1   ..  \r\n//", kMsf},
        {"x msf: 5\r\n//", kPlainText},
        {"// msf", kPlainText},
        {"ID   X56734; SV 1; linear\r\nDE   a\r\nSQ   Sequence 4 BP;\r\n acgt 4\r\n//", kEmbl},
        {"ID   x\r\n//\r\nSQ   y", kPlainText},
    };
    for (const auto& [text, format] : cases) EXPECT_EQ(DetectFormat(text), format) << text;
}

TEST(ReadSequences, PlainTextIsLowerCasedIntoOneUntitledRecord) {
    // Outer blanks are trimmed and letters lower-cased, while inner blanks stay. The single record
    // gets the untitled title > with a blank and CR LF.
    Read r = ReadText("  ACGT acgt  ");
    EXPECT_EQ(r.format, kPlainText);
    EXPECT_EQ(r.records, (Records{{"> \r\n", "acgt acgt"}}));
}

TEST(ReadSequences, BlankTextLeavesTheTableUntouched) {
    SequenceTable table;
    table.Append({"> \r\n", "acgt", ""});
    int32_t format = -1;
    // Text without letters returns 0 and reports plain text, and the record appended earlier stays
    // in the table.
    EXPECT_EQ(ReadSequences("   ", table, format), 0);
    EXPECT_EQ(format, kPlainText);
    EXPECT_EQ(table.Count(), 1);
}

TEST(ReadFasta, TitlesNumberingAndDroppedRecords) {
    // A title is stored as its > line with a blank and CR LF added. The DNA starts right after the
    // title's CR, so a leading LF and the trailing CR LF stay in it.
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
    // The first entry has no origin line. It is stored with empty DNA and titled from its
    // accession, and the reading ends there, so locus b gives no record.
    EXPECT_EQ(ReadGenBank(text, table), 1);
    EXPECT_EQ(TitlesAndDna(table), (Records{{">x1\r\n \r\n", ""}}));
}

TEST(ReadMega, InterleavedBlocksAreJoinedByName) {
    // Lines with the same name in later blocks are appended to that name's sequence. Titles are >
    // and the name, two blanks and CR LF.
    Read r = ReadText(Fixture("interleaved.meg"));
    EXPECT_EQ(r.format, kMega);
    EXPECT_EQ(r.records,
              (Records{{">alpha  \r\n", "acgtacgtttttcccc"}, {">beta  \r\n", "acgaacgattgtccgc"}}));
}

TEST(ReadMega, LineFeedsWithoutCarriageReturnsGiveNoRecords) {
    SequenceTable table;
    // Called directly, the MEGA reader needs CR line ends; with LF alone it returns 0.
    EXPECT_EQ(ReadMega("#mega\n#a acgt\n#b acgt\n", table), 0);
}

TEST(ReadMsf, NamesJoinedAndDotGapsWrittenAsDashes) {
    Read r = ReadText(Fixture("gaps.msf"));
    EXPECT_EQ(r.format, kMsf);
    EXPECT_EQ(r.records,
              (Records{{">alpha \r\n", "acgt--acgtgg--"}, {">beta \r\n", "acgtttacg-ggcc"}}));
}

// The MSF that EMBOSS, Clustal and MUSCLE write: one or two blanks after a name, names of one
// or two letters, blocks of ten columns, ruler lines; names not in the header are no records.
TEST(ReadMsf, RecordsOfTheHeaderNames) {
    // In the first case, name a is followed by two blanks in one block and bc by one. The ruler
    // line of numbers adds nothing to either record.
    const std::vector<std::pair<std::string, Records>> cases = {
        {" x.msf MSF: 8 Type: N Check: 1 ..\r\n\r\n Name: a Len: 8\r\n Name: bc Len: 8\r\n"
         "//\r\n\r\n           1        8\r\na acgt ..gt\r\nbc  acgt acgt\r\n\r\n"
         "a  tt\r\nbc gg\r\n",
         {{">a \r\n", "acgt--gttt"}, {">bc \r\n", "acgtacgtgg"}}},
        // without names in the header, the lines that start with a name
        {"x msf: 4 ..\r\n//\r\n\r\n   1    4\r\nalpha ac.t\r\nbeta\tgg\r\nshort\r\n",
         {{">alpha \r\n", "ac-t"}, {">beta \r\n", "gg"}}},
    };
    for (const auto& [text, expected] : cases) {
        SequenceTable table;
        EXPECT_EQ(ReadMsf(text, table), static_cast<int32_t>(expected.size())) << text;
        EXPECT_EQ(TitlesAndDna(table), expected) << text;
    }
}

// Every one of 20,000 names, the shortest of one letter, is a record.
TEST(ReadMsf, EveryNameIsARecord) {
    std::string header = "x.msf MSF: 4 Type: N Check: 1 ..\r\n";
    std::string block = "//\r\n";
    for (int i = 0; i < 20000; ++i) {
        // Names such as s1, s10 and s100 begin with one another, and all 20,000 must still come
        // out as separate records.
        const std::string name = "s" + std::to_string(i);
        header += " Name: " + name + " Len: 4\r\n";
        block += name + " acgt\r\n";
    }
    Read r = ReadText(header + block);
    EXPECT_EQ(r.format, kMsf);
    EXPECT_EQ(r.count, 20000);
}

TEST(ReadEmbl, TitlesFromIdAndDescription) {
    // The title is > and the first word of the ID line, without its semicolon, followed by the DE
    // lines joined by one blank. Lower-case keywords are read. The DNA is the text after the SQ
    // line, kept as written, and the last entry is read without a closing //.
    const std::string text =
        "id   k02675; sv 1; linear; genomic dna; std; unc; 8 bp.\r\nxx\r\n"
        "de   plasmid pwm5 (mini-plasmid\r\nde   derivative)\r\nsq   sequence 8 bp;\r\n"
        "     acgtacgt         8\r\n//\r\nid   second standard; dna; 2 bp.\r\nsq   x\r\n"
        "     gg 2\r\n";
    SequenceTable table;
    EXPECT_EQ(ReadEmbl(text, table), 2);
    EXPECT_EQ(TitlesAndDna(table), (Records{{">k02675 plasmid pwm5 (mini-plasmid derivative) \r\n",
                                             "     acgtacgt         8\r\n"},
                                            {">second \r\n", "     gg 2\r\n"}}));
}

TEST(ReadBlast, CollectsSubjectLinesPerHit) {
    Read r = ReadText(Fixture("hits.blast"));
    EXPECT_EQ(r.format, kBlast);
    // A hit's title is its > line without a line end. Its DNA starts with a blank and CR LF, then
    // holds each Sbjct line without the keyword, each line followed by a blank and CR LF.
    EXPECT_EQ(r.records,
              (Records{{">hit1 first subject", " \r\n5  acgtacgtac 14 \r\n15 ggccttaagg 24 \r\n"},
                       {">hit2 second subject", " \r\n1  acgtac 6 \r\n"}}));
}

TEST(ReadBlast, HitTitleWithoutCarriageReturnHasAnEmptyBlock) {
    SequenceTable table;
    // The second > has no CR after it, so its title is > alone and the Sbjct text on that line is
    // not collected.
    EXPECT_EQ(ReadBlast(">a\r\nsbjct: 1 ac 2\r\n>b sbjct: 3 gg", table), 2);
    EXPECT_EQ(TitlesAndDna(table), (Records{{">a", " \r\n1 ac 2 \r\n"}, {">", " \r\n"}}));
}

TEST(ReadBlast, ReportWithoutHitTitlesGathersAllSubjectLines) {
    SequenceTable table;
    // Without a > title the subject lines gather under the title >sbjct, and query lines are left
    // out.
    EXPECT_EQ(ReadBlast("query: 1 ac 2\r\nsbjct: 7 ac 8\r\n", table), 1);
    EXPECT_EQ(TitlesAndDna(table), (Records{{">sbjct", " \r\n7 ac 8 \r\n"}}));
}

TEST(Readers, RecordsPastTheCapacityAreLeftOutAndCounted) {
    struct Case {
        std::string text;
        Records stored;
        int32_t leftOut;
    };
    // With capacity 1, only the first record is stored and each later one adds to LeftOut. In the
    // FASTA case >d has no letters and is dropped, so only b and c count, giving 2. The MEGA and
    // MSF cases count names, not lines, so a stored name keeps taking its later blocks.
    const std::vector<Case> cases = {
        {">a\r\nc\r\n>b\r\ng\r\n>c\r\nt\r\n>d\r\n", {{">a \r\n", "\nc\r\n"}}, 2},
        // a name that did not fit stays out in later blocks too
        {"#mega\r\n#a ac\r\n#b gg\r\n#a tt\r\n#b cc\r\n", {{">a  \r\n", "actt"}}, 1},
        {"x msf: 2 ..\r\n//\r\n\r\nalpha    ac\r\nbeta    gg\r\nalpha    tt\r\n",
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
        // The returned count is the number of records stored, not read.
        EXPECT_EQ(ReadSequences(c.text, table, format), 1) << c.text;
        EXPECT_EQ(TitlesAndDna(table), c.stored) << c.text;
        EXPECT_EQ(table.LeftOut(), c.leftOut) << c.text;
    }
}

TEST(Readers, EveryLineEndStyleReadsTheSame) {
    for (const char* name : {"three.fa", "two_entries.gb", "interleaved.meg", "gaps.msf",
                             "hits.blast", "emboss_dna.embl"}) {
        std::string lf = testing::ReadSourceFile(std::string("tests/fixtures/input/") + name);
        std::string cr = lf, crlf;
        // cr turns each LF into a CR and crlf turns each into CR LF. After ToCrLf, both must read
        // exactly like the LF original.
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
