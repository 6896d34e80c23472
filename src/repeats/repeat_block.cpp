/*
 * Runs one orientation of the repeat search: the sequence is converted to that orientation and
 * aligned against itself as loaded. The engine's records are kept together with their count and
 * the time taken. BlockTitle and MirroredNumbering give the report the heading and the numbering
 * rule of each kind.
 */
#include "repeats/repeat_block.hpp"

#include <string>

#include "align/local_align.hpp"
#include "repeats/elapsed_time.hpp"
#include "seq/alphabet.hpp"

namespace amplora::repeats {
namespace {

// The StrandConvert mode of each block's first text.
seq::StrandMode StrandModeOf(BlockKind kind) {
    switch (kind) {
        case BlockKind::AntiSense:
            return seq::kAntiSense;
        case BlockKind::AntiReverse:
            return seq::kAntiReverse;
        case BlockKind::Reverse:
            return seq::kReverse;
        case BlockKind::Direct:
            break;
    }
    return seq::kDirect;
}

}  // namespace

const char* BlockTitle(BlockKind kind) {
    static constexpr const char* kTitles[] = {
        "Direct - Direct Repeats",
        "Direct - AntiSense Repeats",
        "Direct - AntiSense Reverse Repeats",
        "Direct - Reverse Repeats",
    };
    // Indexed by the enum value, so the titles follow the BlockKind order 0..3.
    return kTitles[static_cast<int32_t>(kind)];
}

bool MirroredNumbering(BlockKind kind) {
    return kind == BlockKind::AntiReverse || kind == BlockKind::Reverse;
}

RepeatBlock RunRepeatBlock(BlockKind kind, std::string_view dna, const RepeatParameters& parameters,
                           bool purinePyrimidine) {
    const ElapsedTime clock;
    RepeatBlock block;
    block.kind = kind;
    std::string converted;
    // converted must outlive first, which may view it, and the alignment call.
    if (kind != BlockKind::Direct) converted = seq::StrandConvert(dna, StrandModeOf(kind));
    const std::string_view first = kind == BlockKind::Direct ? dna : std::string_view(converted);
    std::vector<align::AlignRecord> found;
    block.engineCount = align::LocalAlignVariant(
        purinePyrimidine ? align::AlignVariant::PurPyr : align::AlignVariant::Dna,
        parameters.minimalLength, first, dna, parameters.filterLength, parameters.wordSize,
        parameters.similarity, parameters.gap, found);
    // The direct block's first record is the sequence against itself.
    block.firstReported = kind == BlockKind::Direct ? 2 : 1;
    // Example: a direct block whose engine returns 5 records skips 1 and keeps engine records
    // 2..5; with no records, nothing is copied.
    const auto skip = static_cast<size_t>(block.firstReported - 1);
    if (found.size() > skip) {
        block.records.assign(std::make_move_iterator(found.begin() + static_cast<long>(skip)),
                             std::make_move_iterator(found.end()));
    }
    // Read last, so the time covers the strand conversion and the alignment.
    block.seconds = clock.Seconds();
    return block;
}

}  // namespace amplora::repeats
