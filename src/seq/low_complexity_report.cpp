/*
 * Writes the low-complexity report: for each record its title, optional length and the line
 * PurPyrCode makes of its DNA, then one line per window that ComplexityScan finds, with the
 * window's start in the first 14-column zone and its bases after it.
 */
#include "seq/low_complexity_report.hpp"

#include <string_view>

#include "seq/alphabet.hpp"
#include "seq/complexity_scan.hpp"
#include "seq/tool_report_lines.hpp"

namespace amplora::seq {
namespace {

constexpr int32_t kScanWordLength = 2;

void WriteRecord(ToolReport& report, const SequenceRecord& record,
                 const report::ReportOptions& options) {
    report.Write(record.Title);
    if (options.ShowLength) report.Line(NumberItem(static_cast<int64_t>(record.Dna.size())));
    report.Line(PurPyrCode(record.Dna));
    report.Line();
    const std::string_view dna = record.Dna;
    for (const auto& window : ComplexityScan(dna, kScanWordLength)) {
        report.Write(NumberItem(window.start));
        report.NextZone();
        // window.start is 1-based, so a window with start 5 and length 3 prints dna[4], dna[5] and
        // dna[6].
        report.Line(
            dna.substr(static_cast<size_t>(window.start - 1), static_cast<size_t>(window.length)));
    }
    // Two empty lines part one record from the next.
    report.Line();
    report.Line();
}

}  // namespace

std::string LowComplex(const SequenceTable& table, const report::ReportOptions& options) {
    if (table.Count() == 0) return {};
    ToolReport report;
    WriteInfoHeader(report, options);
    for (const auto& record : table) WriteRecord(report, record, options);
    return report.Text();
}

}  // namespace amplora::seq
