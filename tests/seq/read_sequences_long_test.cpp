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

// `lines` (each followed by CR LF) after `at` characters of n's, 70,000 n's between two of them.
std::string Planted(size_t at, const std::vector<std::string>& lines) {
    std::string text(at, 'n');
    for (const std::string& line : lines) text += "\r\n" + line + "\r\n" + std::string(70'000, 'n');
    return text;
}

TEST(DetectFormat, StructureLinesFarApartInAnyCase) {
    // Around 65,536, where one block of a text read in parts ends and the next begins.
    for (size_t at = 65'525; at <= 65'540; at += 5) {
        EXPECT_EQ(DetectFormat(Planted(at, {"LOCUS x", "Origin", "//"})), kGenBank) << at;
        EXPECT_EQ(DetectFormat(Planted(at, {"Query= x", "SBJCT: 1 acgt"})), kBlast) << at;
        EXPECT_EQ(DetectFormat(Planted(at, {"SBJCT: 1 acgt", "query"})), kPlainText) << at;
        EXPECT_EQ(DetectFormat(Planted(at, {"x.msf  MSF: 12  Check: 1 ..", "//"})), kMsf) << at;
        EXPECT_EQ(DetectFormat(Planted(at, {"ID   x; linear", "SQ   Sequence", "//"})), kEmbl)
            << at;
    }
    // Each structure's lines count only in their order.
    EXPECT_EQ(DetectFormat(Planted(0, {"//", "locus x", "origin"})), kPlainText);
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
