#pragma once
#include <cstdint>
#include <string>

#include "align/align_record.hpp"
#include "report/line_printer.hpp"

namespace amplora::align {

// The letter number of a row's first letter, and whether the numbers fall along the row (a
// copy read backwards, numbered from the sequence's end).
struct RowNumbering {
    int64_t first = 1;
    bool downwards = false;
};

// Writes "Similarity=" with the record's similarity in percent ("###,0") and "%", then the
// alignment in blocks of `width` columns (length / width + 1 blocks, the last one empty when the
// length is a multiple of the width): the top row as its first letter number, the piece in the
// next print zone and its last letter number in the zone after the piece; the match line in the
// second print zone; the bottom row like the top row; an empty line. Numbers count letters ("-"
// is not counted) as `top` and `bottom` say; each piece goes on from the number after (or,
// downwards, before) the last piece's end.
void WriteAlignmentBlocks(report::LinePrinter& p, const AlignRecord& record, bool seq2OnTop,
                          RowNumbering top, RowNumbering bottom, int64_t width);

}  // namespace amplora::align
