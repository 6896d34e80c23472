/*
 * Builds the strand-conversion report: an optional standard header with a heading for the mode,
 * then each record's title, optional length and converted text. DNA goes through StrandConvert
 * with the mode, except kDirect, which prints it unchanged. A protein is reversed for the reverse
 * modes and, for the antisense modes, back-translated to degenerate DNA, made antisense and
 * translated again. Records whose text for the chosen molecule is empty are passed over.
 */
#include "seq/strand_tools.hpp"

#include <sstream>
#include <string_view>

#include "report/line_printer.hpp"
#include "report/stamp.hpp"
#include "seq/alphabet.hpp"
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
        // Any other mode gets no heading, so the header is followed by just an empty line.
        default:
            return {};
    }
}

// A protein read as its degenerate DNA, complemented, and translated back; reversed first for
// the reverse modes.
std::string ConvertProtein(const std::string& protein, int32_t mode) {
    std::string text = protein;
    // Reversing the protein letters before back-translation keeps each codon's bases in reading
    // order.
    if (mode == kReverse || mode == kAntiReverse) text.assign(protein.rbegin(), protein.rend());
    if (mode == kAntiSense || mode == kAntiReverse) {
        // The antisense step works on DNA only, so the protein takes a detour through one
        // degenerate codon per letter and comes back as one letter per codon.
        text = TranslateDNA(StrandConvert(BackTranslate(text), kAntiSense));
    }
    return text;
}

// Titles carry their own line end, so they go to the stream as they stand.
void WriteDnaRecord(std::ostream& out, report::LinePrinter& p, const SequenceRecord& record,
                    const report::ReportOptions& options, int32_t mode) {
    if (record.Dna.empty()) return;
    // The DNA path prints the title through TrimBlanks; the protein path prints it as stored.
    out << TrimBlanks(record.Title);
    // The length is that of the stored text, before any conversion.
    if (options.ShowLength) p.Number(record.Dna.size()).EndLine();
    p.Line(mode == kDirect ? record.Dna : StrandConvert(record.Dna, mode));
}

void WriteProteinRecord(std::ostream& out, report::LinePrinter& p, const SequenceRecord& record,
                        const report::ReportOptions& options, int32_t mode) {
    if (record.Protein.empty()) return;
    out << record.Title;
    if (options.ShowLength) p.Number(record.Protein.size()).EndLine();
    p.Line(ConvertProtein(record.Protein, mode));
    // An extra EndLine follows the protein text; the DNA path adds none.
    p.EndLine();
}

}  // namespace

std::string StrandToolReport(const SequenceTable& table, MoleculeType molecule,
                             const report::ReportOptions& options, int32_t mode) {
    // An empty table gives an empty string, with no header.
    if (table.Count() == 0) return {};
    std::ostringstream out;
    report::LinePrinter p(out);
    if (options.ShowInfo) {
        out << report::StandardHeader();
        if (!ModeHeading(mode).empty()) p.Line(ModeHeading(mode));
        p.EndLine();
    }
    for (const auto& record : table) {
        if (molecule == MoleculeType::Protein) {
            WriteProteinRecord(out, p, record, options, mode);
        } else {
            WriteDnaRecord(out, p, record, options, mode);
        }
    }
    return out.str();
}

}  // namespace amplora::seq
