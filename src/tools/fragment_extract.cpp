/*
 * Extracts the stretches of DNA lying between positions written in each record's title.
 * FragmentExtract writes the standard header once. WriteFragments then takes each record's
 * positions from FragmentPositions and prints the stretch for every increasing pair, using
 * Stretch.
 */
#include "tools/fragment_extract.hpp"

#include <algorithm>
#include <sstream>

#include "base/lenient_numbers.hpp"
#include "report/line_printer.hpp"
#include "report/stamp.hpp"
#include "seq/alphabet.hpp"

namespace amplora::tools {
namespace {

// The bases `from` through `to` (1-based, both included) of `dna`, cut at its end.
std::string_view Stretch(std::string_view dna, int32_t from, int32_t to) {
    const size_t first = static_cast<size_t>(from - 1);
    // Positions are at least 1, so first is never negative; a start past the end gives an empty
    // stretch, and an end past it is cut short by substr.
    if (first >= dna.size()) return {};
    return dna.substr(first, static_cast<size_t>(to - from + 1));
}

// Titles carry their own line end, so they go to the stream as they stand.
void WriteFragments(std::ostream& out, report::LinePrinter& p, const seq::SequenceRecord& record) {
    const std::vector<int32_t> positions = FragmentPositions(record.Title);
    if (positions.size() < 2) return;
    out << record.Title;
    for (size_t a = 0; a < positions.size(); ++a) {
        for (size_t b = a + 1; b < positions.size(); ++b) {
            // Pairs whose later position is not greater are skipped: positions 5 20 12 give 5-20
            // and 5-12 but not 20-12.
            if (positions[b] <= positions[a]) continue;
            p.Text("> from ").Number(positions[a]).Text("-").Number(positions[b]).EndLine();
            p.Line(Stretch(record.Dna, positions[a], positions[b]));
        }
    }
    p.EndLine().EndLine();
}

}  // namespace

std::vector<int32_t> FragmentPositions(std::string_view title) {
    std::vector<int32_t> positions;
    size_t pieceStart = title.find(' ');
    while (pieceStart != std::string_view::npos) {
        ++pieceStart;
        const size_t pieceEnd = title.find(' ', pieceStart);
        // pieceEnd may be npos, in which case the piece runs to the end of the title; assigning
        // npos to pieceStart then ends the loop. Doubled blanks give empty pieces, which are
        // skipped.
        const std::string_view piece = title.substr(pieceStart, pieceEnd - pieceStart);
        if (!seq::TrimBlanks(piece).empty())
            positions.push_back(std::max(base::ParseInteger(piece), 1));
        pieceStart = pieceEnd;
    }
    return positions;
}

std::string FragmentExtract(const seq::SequenceTable& table) {
    if (table.Count() == 0) return {};
    std::ostringstream out;
    report::LinePrinter p(out);
    out << report::StandardHeader();
    for (const auto& record : table) WriteFragments(out, p, record);
    return out.str();
}

}  // namespace amplora::tools
