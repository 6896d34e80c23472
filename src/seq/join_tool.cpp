#include "seq/join_tool.hpp"

#include "seq/tool_report_lines.hpp"

namespace amplora::seq {

std::string JoinSequencesReport(const SequenceTable& table, MoleculeType molecule,
                                const report::ReportOptions& options) {
    if (table.Count() == 0) return {};
    ToolReport report;
    if (options.ShowInfo) {
        WriteInfoHeader(report, options);
        report.Line(" Joining Sequences ");
        report.Line();
    }
    report.Line(">");
    for (const auto& record : table) {
        report.Write(molecule == MoleculeType::Protein ? record.Protein : record.Dna);
    }
    report.Line();
    return report.Text();
}

}  // namespace amplora::seq
