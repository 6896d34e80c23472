// Texts longer than the blocks the format detection reads, and upper-case input that the
// dispatcher reads record by record.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "seq/alphabet.hpp"
#include "seq/read_sequences.hpp"

namespace amplora::seq {
namespace {

// `first` at `at`, `second` 70,000 characters later, in a text of n's.
std::string Planted(std::string_view first, size_t at, std::string_view second) {
    std::string text(at + 70'016, 'n');
    text.replace(at, first.size(), first);
    if (!second.empty()) text.replace(at + 70'000, second.size(), second);
    return text;
}

TEST(DetectFormat, KeywordsAcrossBlocksInAnyCase) {
    // Around 65,536, where one block of the detection ends and the next begins.
    for (size_t at = 65'525; at <= 65'540; ++at) {
        EXPECT_EQ(DetectFormat(Planted("ACCESSION", at, "//")), kGenBank) << at;
        EXPECT_EQ(DetectFormat(Planted("#MeGa", at, "")), kMega) << at;
        EXPECT_EQ(DetectFormat(Planted("Query", at, "SBJCT")), kBlast) << at;
        EXPECT_EQ(DetectFormat(Planted("SBJCT", at, "query")), kPlainText) << at;
        EXPECT_EQ(DetectFormat(Planted("MSF", at, "//")), kMsf) << at;
    }
    // The second keyword only counts after the first occurrence of the first.
    std::string text = Planted("accession", 100'000, "");
    text.replace(65'530, 2, "//");
    EXPECT_EQ(DetectFormat(text), kPlainText);
}

using Fields = std::vector<std::tuple<std::string, std::string, std::string>>;

Fields Records(const SequenceTable& table) {
    Fields out;
    for (const SequenceRecord& r : table) out.emplace_back(r.Title, r.Dna, r.Protein);
    return out;
}

TEST(ReadSequences, UpperCaseFastaReadsAsItsLowerCase) {
    std::string text = "HEADER TEXT\r\n";
    for (int i = 0; i < 3000; ++i) {
        text += ">Seq" + std::to_string(i) + " -OP=FALSE\r\nACGTNRYU acgt EF*\r\n123\r\n";
        if (i % 7 == 0) text += ">\r\nGGCC\r\n";
        if (i % 11 == 0) text += ">No Letters\r\n12 34\r\n";
    }
    text += ">Last Without Line End ACGT";
    ASSERT_GT(text.size(), 65'536u);

    SequenceTable upper;
    int32_t format = -1;
    int32_t count = ReadSequences(text, upper, format);
    SequenceTable lower;
    EXPECT_EQ(ReadFasta(ToLower(text), lower), count);
    EXPECT_EQ(format, kFasta);
    EXPECT_EQ(Records(upper), Records(lower));
    EXPECT_EQ(upper[1].Title, ">seq0 -op=false \r\n");
    EXPECT_EQ(upper[2].Title, ">2 \r\n");
}

}  // namespace
}  // namespace amplora::seq
