#pragma once
#include <cstdint>
#include <string>

#include "align/align_record.hpp"
#include "report/line_printer.hpp"

namespace amplora::align {

// Writes "Similarity=" with the record's similarity in percent ("###,0") and "%", then the
// alignment in blocks of `width` columns (length / width + 1 blocks, the last one empty when the
// length is a multiple of the width): the top row with its first and last letter numbers, the
// match line in the second print zone, the bottom row with its numbers, an empty line. Numbers
// count letters ("-" is not counted), from `topStart` and `bottomStart`.
void WriteAlignmentBlocks(report::LinePrinter& p, const AlignRecord& record, bool seq2OnTop,
                          int64_t topStart, int64_t bottomStart, int64_t width);

}  // namespace amplora::align
