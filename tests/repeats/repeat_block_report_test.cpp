/*
 * Tests how one repeat block is reported: as wrapped alignment text through a LinePrinter, as XML,
 * and as strokes on the overview picture. Record builds an alignment record from two equal-length
 * strings, with a match mark wherever the letters agree and Length counting gap columns too. The
 * layout passed to WriteBlockText carries the sequence length, the column width and whether to
 * write free sequences. The text output uses CRLF line ends.
 */
#include "repeats/repeat_block_report.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace amplora::repeats {
namespace {

align::AlignRecord Record(int32_t start1, int32_t start2, std::string seq1, std::string seq2,
                          float similarity) {
    align::AlignRecord r;
    r.Start1 = start1;
    r.Start2 = start2;
    r.Length = static_cast<int32_t>(seq1.size());
    // A column gets '|' only where both strings hold the same letter, so a gap against a letter
    // gets a space.
    r.Match.assign(seq1.size(), '|');
    for (size_t i = 0; i < seq1.size(); ++i) {
        if (seq1[i] != seq2[i]) r.Match[i] = ' ';
    }
    r.Seq1 = std::move(seq1);
    r.Seq2 = std::move(seq2);
    r.Similarity = similarity;
    return r;
}

// Collects everything WriteBlockText prints into one string, so whole reports can be compared.
std::string Text(const RepeatBlock& block, const BlockLayout& layout) {
    std::string text;
    report::LinePrinter p(text);
    WriteBlockText(p, block, layout);
    return text;
}

TEST(RepeatBlockReportTest, AlignmentPiecesCountLettersOnly) {
    RepeatBlock block{BlockKind::Direct, 2, 2, {}, 0};
    block.records.push_back(Record(3, 40, "acg-tac", "acgttac", 0.857f));
    // Width 4 splits the seven columns into "acg-" and "tac". The numbers count letters, not gaps,
    // so "acg-" runs 3 to 5 and the next piece starts at 6, while the second copy runs 40 to 43
    // and then 44 to 46. 0.857 is written rounded as 86%.
    EXPECT_EQ(Text(block, {100, 4, false}),
              "---------------------------------\r\n"
              "Direct - Direct Repeats\r\n"
              "\r\n"
              ">\r\n"
              "Similarity=86%\r\n"
              " 3            acg-           5 \r\n"
              "              ||| \r\n"
              " 40           acgt           43 \r\n"
              "\r\n"
              " 6            tac            8 \r\n"
              "              |||\r\n"
              " 44           tac            46 \r\n"
              "\r\n"
              "\r\n"
              "0sec\r\n"
              "\r\n");
}

TEST(RepeatBlockReportTest, MirroredRowCountsDownFromTheEnd) {
    // First copy at Start1 = 1 of the reversed text: numbered from the sequence length down.
    RepeatBlock block{BlockKind::Reverse, 1, 1, {}, 0};
    block.records.push_back(Record(1, 7, "aacc", "aacc", 1.0f));
    // A Reverse block numbers its first copy from the far end. With length 50 and Start1 1, four
    // letters run 50 down to 47.
    const std::string text = Text(block, {50, 4, false});
    EXPECT_NE(text.find(" 50           aacc           47 \r\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" 7            aacc           10 \r\n"), std::string::npos) << text;
    // Exactly one width of columns: a second piece with numbers only.
    EXPECT_NE(text.find(" 46                          47 \r\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" 11                          10 \r\n"), std::string::npos) << text;
}

TEST(RepeatBlockReportTest, FreeSequenceGivesTwoHeadedLines) {
    RepeatBlock block{BlockKind::AntiSense, 1, 1, {}, 0};
    block.records.push_back(Record(12, 30, "ac-gt", "acggt", 0.8f));
    // Free sequences print each copy on its own line as "> position letters", with gaps removed
    // and no similarity line.
    EXPECT_EQ(Text(block, {100, 500, true}),
              "---------------------------------\r\n"
              "Direct - AntiSense Repeats\r\n"
              "\r\n"
              "> 12 acgt\r\n"
              "> 30 acggt\r\n"
              "\r\n"
              "\r\n"
              "0sec\r\n"
              "\r\n");
}

TEST(RepeatBlockReportTest, EmptyBlockWritesNothing) {
    const RepeatBlock block{BlockKind::Direct, 1, 2, {}, 0};
    // A block without records writes no text, no XML and no strokes, not even its title.
    EXPECT_EQ(Text(block, {100, 500, false}), "");
    std::ostringstream xml;
    WriteBlockXml(xml, block);
    EXPECT_EQ(xml.str(), "");
    OverviewPicture picture;
    picture.Start(100);
    const size_t ruler = picture.Lines().size();
    DrawBlock(picture, block, 100);
    EXPECT_EQ(picture.Lines().size(), ruler);
}

TEST(RepeatBlockReportTest, XmlOfABlock) {
    RepeatBlock block{BlockKind::AntiReverse, 1, 1, {}, 0};
    block.records.push_back(Record(12, 30, "ac-gt", "acggt", 0.8f));
    std::ostringstream xml;
    WriteBlockXml(xml, block);
    // XML gives Start1 as stored even for a mirrored kind, drops the gaps and writes the
    // similarity 0.8 as 80.
    EXPECT_EQ(xml.str(),
              " <title> Direct - AntiSense Reverse Repeats </title>\r\n"
              "<sequences-list>\r\n"
              "<position>12</position>\r\n"
              "<up>acgt</up>\r\n"
              "<position>30</position>\r\n"
              "<down>acggt</down>\r\n"
              "<Similarity>80</Similarity>\r\n"
              "</sequences-list>\r\n");
}

TEST(RepeatBlockReportTest, RowsOfManyResultsStayInside) {
    RepeatBlock block{BlockKind::Reverse, 3000, 1, {}, 0};
    for (int i = 0; i < 3000; ++i) block.records.push_back(Record(1, 5, "acgt", "acgt", 1.0f));
    OverviewPicture picture(12000, 300);
    picture.Start(20);
    DrawBlock(picture, block, 20);
    // Only horizontal strokes are checked against the height, with their thickness rounded down on
    // each side.
    for (const auto& line : picture.Lines()) {
        if (line.y1 != line.y2) continue;  // a ruler tick
        EXPECT_GE(line.y1 - line.thickness / 2, 0);
        EXPECT_LE(line.y1 + line.thickness / 2, picture.Height());
    }
    // The mirrored first copy of the first row lies at the sequence's end (17..20).
    const PictureLine& copy1 = picture.Lines()[picture.Lines().size() - 6000];
    EXPECT_EQ(copy1.x2, 12000);
}

}  // namespace
}  // namespace amplora::repeats
