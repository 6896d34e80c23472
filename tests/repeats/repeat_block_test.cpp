/*
 * Tests RunRepeatBlock by planting a 70-letter piece and a copy turned by StrandConvert into
 * random text, then checking that the first reported record covers both copies. Side 2 of a record
 * is read in loaded positions. Side 1 is first mapped back from the turned sequence when
 * MirroredNumbering is true for the kind. The file also pins down the block titles and which kinds
 * number mirrored, and shows that a Direct block drops the record matching the whole sequence with
 * itself.
 */
#include "repeats/repeat_block.hpp"

#include <gtest/gtest.h>

#include <random>

#include "seq/alphabet.hpp"

namespace amplora::repeats {
namespace {

// Uses only the four lower-case bases, so the flanks never add other letters.
std::string RandomBases(std::mt19937& random, size_t length) {
    std::string text;
    for (size_t i = 0; i < length; ++i) text += "acgt"[random() % 4];
    return text;
}

// A sequence holding one 70-letter piece twice: the second copy as the block's orientation
// turns the first.
struct Planted {
    std::string dna;
    int32_t first = 0;   // 1-based start of the piece
    int32_t second = 0;  // 1-based start of its turned copy
};

Planted Plant(seq::StrandMode mode) {
    // A fixed seed makes each kind search the same 470-letter sequence on every run.
    std::mt19937 random(99);
    const std::string piece = RandomBases(random, 70);
    Planted p;
    p.dna = RandomBases(random, 100);
    // 100 random letters come first, so the piece starts at 101. It is followed by 150 more, so
    // the turned copy starts at 321, and 80 letters close the text.
    p.first = static_cast<int32_t>(p.dna.size()) + 1;
    p.dna += piece + RandomBases(random, 150);
    p.second = static_cast<int32_t>(p.dna.size()) + 1;
    p.dna += seq::StrandConvert(piece, mode) + RandomBases(random, 80);
    return p;
}

TEST(RepeatBlockTest, EachBlockFindsItsKindOfCopy) {
    const RepeatParameters parameters;
    const struct {
        BlockKind kind;
        seq::StrandMode mode;
    } cases[] = {
        {BlockKind::Direct, seq::kDirect},
        {BlockKind::AntiSense, seq::kAntiSense},
        {BlockKind::AntiReverse, seq::kAntiReverse},
        {BlockKind::Reverse, seq::kReverse},
    };
    for (const auto& c : cases) {
        const Planted planted = Plant(c.mode);
        const int32_t length = static_cast<int32_t>(planted.dna.size());
        const RepeatBlock block = RunRepeatBlock(c.kind, planted.dna, parameters, false);
        SCOPED_TRACE(BlockTitle(c.kind));
        EXPECT_EQ(block.kind, c.kind);
        ASSERT_GE(block.records.size(), 1u);
        // Records before firstReported are dropped from the report, so the engine's count is the
        // kept records plus firstReported - 1.
        EXPECT_EQ(block.engineCount,
                  static_cast<int32_t>(block.records.size()) + block.firstReported - 1);
        // Side 2 is the sequence as loaded, side 1 the turned sequence, read back in loaded
        // positions. The strings may grow a little into the random flanks.
        const align::AlignRecord& record = block.records.front();
        EXPECT_GT(record.Similarity, 0.9f);
        // For mirrored kinds, Start1 counts on the turned text. length - Start1 + 1 is the loaded
        // position of its first column, and stepping back Length - 1 gives the lowest. For
        // example, length 470, Start1 80 and Length 70 give 391 - 69 = 322.
        const int32_t from1 = MirroredNumbering(c.kind)
                                  ? length - record.Start1 + 1 - record.Length + 1
                                  : record.Start1;
        // True when all 70 letters of a copy fall within the record's columns. Gap columns can
        // widen the range a little.
        const auto covers = [](int32_t from, int32_t columns, int32_t copy) {
            return from <= copy && copy + 70 <= from + columns;
        };
        // The engine may report the pair either way round, so both assignments of copies to sides
        // are accepted.
        EXPECT_TRUE((covers(record.Start2, record.Length, planted.first) &&
                     covers(from1, record.Length, planted.second)) ||
                    (covers(record.Start2, record.Length, planted.second) &&
                     covers(from1, record.Length, planted.first)))
            << record.Start1 << " " << record.Start2 << " " << record.Length;
    }
}

TEST(RepeatBlockTest, DirectBlockSkipsTheSelfRecord) {
    std::mt19937 random(5);
    const std::string dna = RandomBases(random, 400);
    // On unrepeated random text, the Direct engine finds only the sequence against itself.
    // Starting at record 2 leaves nothing to report.
    const RepeatBlock block = RunRepeatBlock(BlockKind::Direct, dna, RepeatParameters{}, false);
    EXPECT_EQ(block.engineCount, 1);
    EXPECT_EQ(block.firstReported, 2);
    EXPECT_TRUE(block.records.empty());
    const RepeatBlock other = RunRepeatBlock(BlockKind::Reverse, dna, RepeatParameters{}, false);
    EXPECT_EQ(other.firstReported, 1);
}

TEST(RepeatBlockTest, TitlesAndNumbering) {
    EXPECT_STREQ(BlockTitle(BlockKind::Direct), "Direct - Direct Repeats");
    EXPECT_STREQ(BlockTitle(BlockKind::AntiSense), "Direct - AntiSense Repeats");
    EXPECT_STREQ(BlockTitle(BlockKind::AntiReverse), "Direct - AntiSense Reverse Repeats");
    EXPECT_STREQ(BlockTitle(BlockKind::Reverse), "Direct - Reverse Repeats");
    EXPECT_FALSE(MirroredNumbering(BlockKind::Direct));
    EXPECT_FALSE(MirroredNumbering(BlockKind::AntiSense));
    EXPECT_TRUE(MirroredNumbering(BlockKind::AntiReverse));
    EXPECT_TRUE(MirroredNumbering(BlockKind::Reverse));
}

}  // namespace
}  // namespace amplora::repeats
