/*
 * Writes the clean, reverse, antisense and antisense-reverse reports. Both DNA and protein records
 * go to one ostringstream. Titles are streamed directly to it, while the other lines go through a
 * LinePrinter on the same stream. DNA records are converted with StrandConvert. Protein records
 * are reversed, or back-translated to DNA, complemented and translated again.
 */
#include "tools/strand_tools.hpp"

#include <sstream>
#include <string_view>

#include "report/line_printer.hpp"
#include "report/stamp.hpp"
#include "seq/alphabet.hpp"
#include "seq/translation.hpp"

namespace amplora::tools {
namespace {

std::string_view ModeHeading(seq::StrandMode mode) {
    switch (mode) {
        case seq::kAntiReverse:
            return " Antisense Reverse Sequence ";
        case seq::kReverse:
            return " Reverse Sequence ";
        case seq::kAntiSense:
            return " Antisense Sequence ";
        // Direct mode, the clean tool, gets an empty heading, so no heading line is printed for
        // it.
        default:
            return {};
    }
}

// A protein read as its degenerate DNA, complemented, and translated back; reversed first for
// the reverse modes.
std::string ConvertProtein(const std::string& protein, seq::StrandMode mode) {
    std::string text = protein;
    // The reverse modes reverse the residue order first, so antisense-reverse mode complements the
    // already reversed protein.
    if (mode == seq::kReverse || mode == seq::kAntiReverse)
        text.assign(protein.rbegin(), protein.rend());
    if (mode == seq::kAntiSense || mode == seq::kAntiReverse) {
        text = seq::TranslateDNA(seq::StrandConvert(seq::BackTranslate(text), seq::kAntiSense));
    }
    return text;
}

// Titles carry their own line end, so they go to the stream as they stand.
void WriteDnaRecord(std::ostream& out, report::LinePrinter& p, const seq::SequenceRecord& record,
                    const report::ReportOptions& options, seq::StrandMode mode) {
    // Records without DNA are skipped entirely, title included.
    if (record.Dna.empty()) return;
    out << seq::TrimBlanks(record.Title);
    if (options.ShowLength) p.Number(record.Dna.size()).EndLine();
    p.Line(mode == seq::kDirect ? record.Dna : seq::StrandConvert(record.Dna, mode));
}

void WriteProteinRecord(std::ostream& out, report::LinePrinter& p,
                        const seq::SequenceRecord& record, const report::ReportOptions& options,
                        seq::StrandMode mode) {
    if (record.Protein.empty()) return;
    // Unlike DNA titles, protein titles are written without trimming.
    out << record.Title;
    if (options.ShowLength) p.Number(record.Protein.size()).EndLine();
    p.Line(ConvertProtein(record.Protein, mode));
    // Protein records get a blank line after them; DNA records do not.
    p.EndLine();
}

}  // namespace

std::string StrandToolReport(const seq::SequenceTable& table, seq::MoleculeType molecule,
                             const report::ReportOptions& options, seq::StrandMode mode) {
    // An empty table gives an empty string, with no header either.
    if (table.Count() == 0) return {};
    std::ostringstream out;
    report::LinePrinter p(out);
    if (options.ShowInfo) {
        out << report::StandardHeader();
        if (!ModeHeading(mode).empty()) p.Line(ModeHeading(mode));
        p.EndLine();
    }
    for (const auto& record : table) {
        // The molecule type picks which field is read: only Protein for protein tables, only Dna
        // otherwise.
        if (molecule == seq::MoleculeType::Protein) {
            WriteProteinRecord(out, p, record, options, mode);
        } else {
            WriteDnaRecord(out, p, record, options, mode);
        }
    }
    return out.str();
}

}  // namespace amplora::tools
