/*
 * Writes a square matrix of pairwise nucleotide similarity percents for the sequences of a table.
 * It writes a line of names first, then one line per sequence with one cell per sequence. Each
 * cell averages the base similarity table over the columns where neither DNA text has a gap.
 * Progress advances once per row, and cancellation is checked before each row is built.
 */
#include <algorithm>
#include <string>

#include "align/clustering.hpp"
#include "align/score_tables.hpp"
#include "report/line_printer.hpp"
#include "report/number_format.hpp"
#include "seq/alphabet.hpp"

namespace amplora::align {
namespace {

// The cell of rows `x` and `y`: "###.0" of the similarity percent over the columns where
// neither row has "-", or "-" when there is no such column.
std::string Cell(const std::string& x, const std::string& y, const float* table) {
    // Only the shorter length is compared; later columns count neither as gaps nor in the divisor.
    // Example: x "aa-t", y "ag-" gives n = 3, gaps = 1 and sum = 1.0 (a/a) + 0.5 (a/g), so the
    // cell shows 150 / 2 = 75.
    const size_t n = std::min(x.size(), y.size());
    size_t gaps = 0;
    float sum = 0;
    for (size_t c = 0; c < n; ++c) {
        const auto a = static_cast<unsigned char>(x[c]);
        const auto b = static_cast<unsigned char>(y[c]);
        if (a == '-' || b == '-') {
            ++gaps;
        } else if (a < detail::kTableCodes && b < detail::kTableCodes) {
            sum += table[a * detail::kTableCodes + b];
        }
    }
    // This also covers n = 0, when either text is empty.
    if (n == gaps) return "-";
    const float percent = sum * 100;
    return report::FormatNumber(static_cast<double>(percent) / static_cast<double>(n - gaps),
                                "###.0");
}

}  // namespace

void PairSimilarity(std::ostream& out, const seq::SequenceTable& list, base::Progress& progress) {
    const int32_t count = list.Count();
    // With fewer than two sequences nothing is written, not even the name line.
    if (count < 2) return;
    report::LinePrinter p(out);
    for (const seq::SequenceRecord& record : list) p.Line(seq::TitleToName(record.Title));
    p.EndLine();
    progress.SetMaximum(count);
    const float* table = detail::BaseSimilarityTable();
    std::string row;
    // Rows and columns index the table from 1 through count.
    for (int32_t i = 1; i <= count; ++i) {
        base::ThrowIfCancelled(progress);
        row.clear();
        for (int32_t j = 1; j <= count; ++j) {
            row += Cell(list[i].Dna, list[j].Dna, table);
            row += ' ';
        }
        p.Line(row);
        progress.SetValue(i);
    }
}

}  // namespace amplora::align
