/*
 * Builds the join report as one FASTA record: an optional header, a ">" line, then every record's
 * protein or DNA text written back to back with no separator, closed by one line end.
 */
#include "tools/join_tool.hpp"

#include <sstream>

#include "report/line_printer.hpp"
#include "report/stamp.hpp"

namespace amplora::tools {

std::string JoinSequencesReport(const seq::SequenceTable& table, seq::MoleculeType molecule,
                                const report::ReportOptions& options) {
    if (table.Count() == 0) return {};
    std::ostringstream out;
    report::LinePrinter p(out);
    if (options.ShowInfo) {
        out << report::StandardHeader();
        p.Line(" Joining Sequences ").EndLine();
    }
    p.Line(">");
    for (const auto& record : table) {
        p.Text(molecule == seq::MoleculeType::Protein ? record.Protein : record.Dna);
    }
    p.EndLine();
    return out.str();
}

}  // namespace amplora::tools
