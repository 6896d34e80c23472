/*
 * Holds the report helpers that do more than append: print-zone padding, the number item format
 * and the optional header.
 */
#include "seq/tool_report_lines.hpp"

#include <fmt/format.h>

#include "report/stamp.hpp"

namespace amplora::seq {
namespace {

constexpr size_t kZoneWidth = 14;

}  // namespace

void ToolReport::NextZone() {
    size_t lineStart = text_.rfind('\n');
    lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
    const size_t column = text_.size() - lineStart;  // characters already on the line
    // Pads to the next multiple of 14 columns, measured from the last line feed: column 6 gets 8
    // blanks, column 0 or 14 a whole zone of 14.
    text_.append(kZoneWidth - column % kZoneWidth, ' ');
}

std::string NumberItem(int64_t value) {
    // -5 gives "-5 " and 5 gives " 5 ", so a number takes the same width whatever its sign.
    return fmt::format("{}{} ", value < 0 ? "" : " ", value);
}

void WriteInfoHeader(ToolReport& report, const report::ReportOptions& options) {
    if (options.ShowInfo) report.Write(report::StandardHeader());
}

}  // namespace amplora::seq
