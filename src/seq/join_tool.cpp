/*
 * Joins every record's DNA or protein text, in table order and with nothing between them, into one
 * FASTA record under a bare ">" title, optionally preceded by the standard header and a heading.
 */
#include "seq/join_tool.hpp"

#include <sstream>

#include "report/line_printer.hpp"
#include "report/stamp.hpp"

namespace amplora::seq {

std::string JoinSequencesReport(const SequenceTable& table, MoleculeType molecule,
                                const report::ReportOptions& options) {
    // An empty table gives an empty string, not a bare header.
    if (table.Count() == 0) return {};
    std::ostringstream out;
    report::LinePrinter p(out);
    if (options.ShowInfo) {
        out << report::StandardHeader();
        p.Line(" Joining Sequences ").EndLine();
    }
    p.Line(">");
    for (const auto& record : table) {
        p.Text(molecule == MoleculeType::Protein ? record.Protein : record.Dna);
    }
    p.EndLine();
    return out.str();
}

}  // namespace amplora::seq
