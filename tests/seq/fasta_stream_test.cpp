// The FASTA text read part by part must give the records the sequence box gives for the whole
// text, and must refuse every text whose box text would differ from the file's.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "base/line_ends.hpp"
#include "seq/fasta_stream.hpp"
#include "seq/format_detector.hpp"
#include "seq/read_sequences.hpp"

namespace amplora::seq {
namespace {

// Titles as stored; sequences without their line ends, which the box makes CR LF and the
// reduction drops.
std::vector<std::tuple<std::string, std::string>> Records(const SequenceTable& table) {
    std::vector<std::tuple<std::string, std::string>> records;
    for (const SequenceRecord& record : table) {
        std::string dna;
        for (char c : record.Dna) {
            if (c != '\r' && c != '\n') dna += c;
        }
        records.emplace_back(record.Title, dna);
    }
    return records;
}

// Feeds `text` to a stream reader in parts of random sizes (1 to `longest` characters).
bool ReadInParts(std::string_view text, SequenceTable& table, std::mt19937& random,
                 size_t longest) {
    FastaStreamReader reader(table);
    std::uniform_int_distribution<size_t> size(1, longest);
    for (size_t at = 0; at < text.size();) {
        const size_t n = size(random);
        if (!reader.Add(text.substr(at, n))) return false;
        at += n;
    }
    return reader.Finish();
}

// A text of FASTA pieces with any line ends, blanks, upper case, empty titles and the
// keywords of other formats scattered in.
std::string RandomFasta(std::mt19937& random) {
    static const std::vector<std::string> tokens = {
        ">", ">",  "\r\n", "\n", "\r",    " ",     "ACGT",      "acgtn", "x", "title", "U",
        "e", "//", "msf",  "#",  "query", "sbjct", "accession", "\t",    "0", "ggcc",
    };
    std::uniform_int_distribution<size_t> pick(0, tokens.size() - 1), count(0, 60);
    std::string text = std::uniform_int_distribution<int>(0, 1)(random) != 0 ? " \r\n" : "";
    text += ">";
    for (size_t n = count(random); n > 0; --n) text += tokens[pick(random)];
    return text;
}

TEST(FastaStreamReader, GivesTheRecordsOfTheWholeBoxText) {
    std::mt19937 random(20261213);
    int taken = 0;
    for (int round = 0; round < 3000; ++round) {
        const std::string text = RandomFasta(random);
        SequenceTable whole(50), streamed(50);
        int32_t format = 0;
        ReadSequences(base::ToCrLf(text), whole, format);
        const bool read = ReadInParts(text, streamed, random, 1 + round % 17);
        EXPECT_EQ(read, format == kFasta) << text;
        if (!read) continue;
        ++taken;
        EXPECT_EQ(Records(streamed), Records(whole)) << text;
        EXPECT_EQ(streamed.LeftOut(), whole.LeftOut()) << text;
    }
    EXPECT_GT(taken, 1000);
}

TEST(FastaStreamReader, RefusesTextsTheBoxWouldChange) {
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"not ASCII (the box decodes it)", ">a\r\nacgt\xe9\r\n"},
        {"a tag place holder (the box replaces it)", ">a /? b\r\nacgt\r\n"},
        {"text before the first record", "acgt\r\n>a\r\nacgt\r\n"},
        {"an RTF document", "{\\rtf1 >a acgt}"},
        {"later lines make it GenBank", ">a\r\nlocus x\r\norigin\r\nacgt\r\n//\r\n"},
        {"no record at all", "  \r\n "},
    };
    for (const auto& [why, text] : refused) {
        SequenceTable table;
        std::mt19937 random(1);
        EXPECT_FALSE(ReadInParts(text, table, random, 3)) << why;
    }
}

TEST(FormatDetector, PartsGiveTheFormatOfTheWholeText) {
    std::mt19937 random(7);
    for (const std::string& text : {"LOCUS x\n" + std::string(70'000, 'n') + "\r\norigin\r\n//",
                                    "q" + std::string(65'530, 'n') + "\nquery\r\n sbjct",
                                    std::string(65'534, ' ') + "MSF: 1 ..\n//\n",
                                    std::string("ID   a\rSQ   \r// "), std::string(">ms")}) {
        FormatDetector detector;
        std::uniform_int_distribution<size_t> size(1, 9000);
        for (size_t at = 0; at < text.size();) {
            const size_t n = size(random);
            detector.Add(std::string_view(text).substr(at, n));
            at += n;
        }
        EXPECT_EQ(detector.Format(), DetectFormat(text)) << text.substr(0, 20);
    }
}

}  // namespace
}  // namespace amplora::seq
