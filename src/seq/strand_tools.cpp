#include "seq/strand_tools.hpp"

#include <string_view>

#include "seq/alphabet.hpp"
#include "seq/tool_report_lines.hpp"
#include "seq/translation.hpp"

namespace amplora::seq {
namespace {

std::string_view ModeHeading(int32_t mode) {
    switch (mode) {
        case kAntiReverse:
            return " Antisense Reverse Sequence ";
        case kReverse:
            return " Reverse Sequence ";
        case kAntiSense:
            return " Antisense Sequence ";
        default:
            return {};
    }
}

// A protein read as its degenerate DNA, complemented, and translated back; reversed first for
// the reverse modes.
std::string ConvertProtein(const std::string& protein, int32_t mode) {
    std::string text = protein;
    if (mode == kReverse || mode == kAntiReverse) text.assign(protein.rbegin(), protein.rend());
    if (mode == kAntiSense || mode == kAntiReverse) {
        text = TranslateDNA(StrandConvert(BackTranslate(text), kAntiSense));
    }
    return text;
}

void WriteDnaRecord(ToolReport& report, const SequenceRecord& record,
                    const report::ReportOptions& options, int32_t mode) {
    if (record.Dna.empty()) return;
    report.Write(TrimBlanks(record.Title));
    if (options.ShowLength) report.Line(NumberItem(static_cast<int64_t>(record.Dna.size())));
    report.Line(mode == kDirect ? record.Dna : StrandConvert(record.Dna, mode));
}

void WriteProteinRecord(ToolReport& report, const SequenceRecord& record,
                        const report::ReportOptions& options, int32_t mode) {
    if (record.Protein.empty()) return;
    report.Write(record.Title);
    if (options.ShowLength) {
        report.Line(NumberItem(static_cast<int64_t>(record.Protein.size())));
    }
    report.Line(ConvertProtein(record.Protein, mode));
    report.Line();
}

}  // namespace

std::string StrandToolReport(const SequenceTable& table, MoleculeType molecule,
                             const report::ReportOptions& options, int32_t mode) {
    if (table.Count() == 0) return {};
    ToolReport report;
    if (options.ShowInfo) {
        WriteInfoHeader(report, options);
        if (!ModeHeading(mode).empty()) report.Line(ModeHeading(mode));
        report.Line();
    }
    for (const auto& record : table) {
        if (molecule == MoleculeType::Protein) {
            WriteProteinRecord(report, record, options, mode);
        } else {
            WriteDnaRecord(report, record, options, mode);
        }
    }
    return report.Text();
}

}  // namespace amplora::seq
