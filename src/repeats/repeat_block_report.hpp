#pragma once
#include <cstdint>
#include <ostream>

#include "repeats/overview_picture.hpp"
#include "repeats/repeat_block.hpp"
#include "report/line_printer.hpp"

namespace amplora::repeats {

// How a block's records are written.
struct BlockLayout {
    int64_t sequenceLength = 0;  // letters of the loaded sequence, for mirrored numbering
    int32_t outputWidth = 500;   // columns per alignment piece
    bool showFreeSequence = false;
};

// The text of one block, nothing for a block without records: 33 hyphens, the block title and
// an empty line; each record as its similarity and alignment pieces of the output width with
// letter-counted start and end numbers (or, with `showFreeSequence`, as its two copies without
// gaps); then the seconds taken.
void WriteBlockText(report::LinePrinter& p, const RepeatBlock& block, const BlockLayout& layout);

// The XML of one block, nothing for a block without records: its title line and a
// <sequences-list> with the positions, gap-free copies and similarity of each record.
void WriteBlockXml(std::ostream& out, const RepeatBlock& block);

// Draws the block's records as rows of the overview: record i of the engine's n at height
// i·H − 25 (H = picture height / (n + 2)), each copy a stroke in the block's colour; in the
// mirrored blocks the first copy is measured from the sequence's end.
void DrawBlock(OverviewPicture& picture, const RepeatBlock& block, int64_t sequenceLength);

}  // namespace amplora::repeats
