/*
 * Prints one alignment record as numbered blocks. The rows and the match line are cut into
 * `width`-column pieces, and Row prints each piece between its first and last letter numbers,
 * carrying the RowNumbering copies on from block to block.
 */
#include "align/alignment_blocks.hpp"

#include <algorithm>
#include <string_view>

#include "report/number_format.hpp"

namespace amplora::align {
namespace {

// A start at or past the row's end gives an empty piece. So the extra last block prints nothing
// between its numbers; with Length 120 and width 60 it starts at 120.
std::string_view Piece(const std::string& row, size_t from, size_t count) {
    return from >= row.size() ? std::string_view() : std::string_view(row).substr(from, count);
}

// One row of a block: first letter number, the piece, last letter number.
void Row(report::LinePrinter& p, RowNumbering& row, std::string_view piece) {
    // Counts letters without "-". Upwards, "ac-gt" from 10 ends at 13 and the next piece starts at
    // 14; downwards it ends at 7 and goes on from 6. An empty piece leaves the numbering
    // unchanged.
    const int64_t letters =
        static_cast<int64_t>(piece.size()) - std::count(piece.begin(), piece.end(), '-');
    const int64_t last = row.downwards ? row.first - letters + 1 : row.first + letters - 1;
    p.Number(row.first).Zone().Text(piece).Zone().Number(last).EndLine();
    row.first = row.downwards ? last - 1 : last + 1;
}

}  // namespace

void WriteAlignmentBlocks(report::LinePrinter& p, const AlignRecord& record, bool seq2OnTop,
                          RowNumbering top, RowNumbering bottom, int64_t width) {
    p.Text("Similarity=")
        .Text(report::FormatNumber(100 * record.Similarity, "###,0"))
        .Text("%")
        .EndLine();
    const std::string& topRow = seq2OnTop ? record.Seq2 : record.Seq1;
    const std::string& bottomRow = seq2OnTop ? record.Seq1 : record.Seq2;
    // `width` must be above 0, since it divides the length.
    const int64_t blocks = record.Length / width + 1;
    for (int64_t j = 0; j < blocks; ++j) {
        const size_t from = static_cast<size_t>(j * width);
        const size_t count = static_cast<size_t>(width);
        Row(p, top, Piece(topRow, from, count));
        p.Zone().Text(Piece(record.Match, from, count)).EndLine();
        Row(p, bottom, Piece(bottomRow, from, count));
        p.EndLine();
    }
}

}  // namespace amplora::align
