#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "align/align_record.hpp"
#include "repeats/repeat_settings.hpp"

namespace amplora::repeats {

// The four orientations of the repeat search, in the order the blocks run.
enum class BlockKind : int32_t { Direct = 0, AntiSense = 1, AntiReverse = 2, Reverse = 3 };

// "Direct - Direct Repeats", "Direct - AntiSense Repeats", "Direct - AntiSense Reverse
// Repeats" or "Direct - Reverse Repeats".
const char* BlockTitle(BlockKind kind);

// True for the antisense reverse and reverse blocks, whose first copy is numbered from the
// sequence's end downwards.
bool MirroredNumbering(BlockKind kind);

// The repeats one block found in one sequence.
struct RepeatBlock {
    BlockKind kind = BlockKind::Direct;
    int32_t engineCount = 0;    // records the engine returned, the self record included
    int32_t firstReported = 1;  // the engine's number of the first reported record (1-based)
    // The reported records: the engine's records firstReported .. engineCount. Side 1 is the
    // sequence in the block's orientation, side 2 the sequence as loaded.
    std::vector<align::AlignRecord> records;
    double seconds = 0;  // time taken (0 with SOURCE_DATE_EPOCH set)
};

// One block: aligns the sequence in the block's orientation (first text) against the sequence
// as loaded (second text) with LocalAlign, or LocalAlignPuPy for `purinePyrimidine`, under
// `parameters`. The direct block compares the sequence with itself: the engine's first record
// (the whole sequence against itself) is skipped.
RepeatBlock RunRepeatBlock(BlockKind kind, std::string_view dna, const RepeatParameters& parameters,
                           bool purinePyrimidine);

}  // namespace amplora::repeats
