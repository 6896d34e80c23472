/*
 * Builds the low complexity report record by record: an optional header, then for each record its
 * title, an optional length, its purine/pyrimidine code, and each window of the dinucleotide
 * complexity scan printed as its start and its bases.
 */
#include "tools/low_complexity_report.hpp"

#include <sstream>
#include <string_view>

#include "report/line_printer.hpp"
#include "report/stamp.hpp"
#include "seq/alphabet.hpp"
#include "seq/complexity_scan.hpp"

namespace amplora::tools {
namespace {

constexpr int32_t kScanWordLength = 2;

// Titles carry their own line end, so they go to the stream as they stand.
void WriteRecord(std::ostream& out, report::LinePrinter& p, const seq::SequenceRecord& record,
                 const report::ReportOptions& options) {
    out << record.Title;
    if (options.ShowLength) p.Number(record.Dna.size()).EndLine();
    p.Line(seq::PurPyrCode(record.Dna)).EndLine();
    const std::string_view dna = record.Dna;
    // window.start is 1-based, hence the - 1 when the window's bases are cut out of the DNA.
    for (const auto& window : seq::ComplexityScan(dna, kScanWordLength)) {
        p.Number(window.start).Zone();
        p.Line(
            dna.substr(static_cast<size_t>(window.start - 1), static_cast<size_t>(window.length)));
    }
    // Two empty lines close each record.
    p.EndLine().EndLine();
}

}  // namespace

std::string LowComplex(const seq::SequenceTable& table, const report::ReportOptions& options) {
    if (table.Count() == 0) return {};
    std::ostringstream out;
    report::LinePrinter p(out);
    if (options.ShowInfo) out << report::StandardHeader();
    for (const auto& record : table) WriteRecord(out, p, record, options);
    return out.str();
}

}  // namespace amplora::tools
