/*
 * Builds the DNA <=> Protein report text. Each record goes to one of two writers chosen by the
 * molecule type. Both writers share one LinePrinter over the same string stream, and titles go to
 * that stream directly.
 */
#include "tools/translation_tool.hpp"

#include <sstream>
#include <string_view>

#include "report/line_printer.hpp"
#include "report/stamp.hpp"
#include "seq/alphabet.hpp"
#include "seq/translation.hpp"

namespace amplora::tools {
namespace {

// Pairs a printed label with the strand it names; the order of each array is the order of the
// sections in the report.
struct LabelledStrand {
    std::string_view label;
    seq::StrandMode mode;
};

// Titles carry their own line end, so they go to the stream as they stand.
void WriteDnaFrames(std::ostream& out, report::LinePrinter& p, const seq::SequenceRecord& record,
                    const report::ReportOptions& options) {
    const LabelledStrand strands[] = {{">Direct Frame", seq::kDirect},
                                      {">AntiSense Reverse Frame", seq::kAntiReverse},
                                      {">Antisense Frame", seq::kAntiSense},
                                      {">Reverse Frame", seq::kReverse}};
    out << record.Title;
    if (options.ShowLength) p.Number(record.Dna.size()).Line(" bases");
    p.EndLine();
    for (const auto& strand : strands) {
        const std::string text = seq::StrandConvert(record.Dna, strand.mode);
        for (size_t frame = 1; frame <= 3; ++frame) {
            p.Text(strand.label).Line(std::to_string(frame));
            // Frame f starts at letter f - 1, so a frame past the strand's end is not translated:
            // a 2-letter strand gets text for frames 1 and 2, and frame 3 gets only its label and
            // blank lines.
            if (frame <= text.size())
                p.Text(seq::TranslateDNA(std::string_view(text).substr(frame - 1)));
            p.EndLine().EndLine();
        }
    }
}

void WriteProteinDna(std::ostream& out, report::LinePrinter& p, const seq::SequenceRecord& record,
                     const report::ReportOptions& options) {
    // Unlike the DNA writer, this list also starts with kDirect, and every strand is derived from
    // the one back-translation made below.
    const LabelledStrand strands[] = {{">Degenerate DNA ", seq::kDirect},
                                      {">AntiSense Reverse DNA", seq::kAntiReverse},
                                      {">Antisense DNA", seq::kAntiSense},
                                      {">Reverse DNA", seq::kReverse}};
    out << record.Title;
    if (options.ShowLength) p.Number(record.Protein.size()).Line(" amino acids");
    p.EndLine().Line(record.Protein).EndLine();
    const std::string dna = seq::BackTranslate(record.Protein);
    for (const auto& strand : strands) {
        p.Line(strand.label).Line(seq::StrandConvert(dna, strand.mode)).EndLine();
    }
}

}  // namespace

std::string DNAtobackProtein(const seq::SequenceTable& table, seq::MoleculeType molecule,
                             const report::ReportOptions& options) {
    // An empty table gives an empty string, without the standard header.
    if (table.Count() == 0) return {};
    std::ostringstream out;
    report::LinePrinter p(out);
    if (options.ShowInfo) out << report::StandardHeader();
    for (const auto& record : table) {
        // Any molecule type but Protein takes the DNA path.
        if (molecule == seq::MoleculeType::Protein) {
            WriteProteinDna(out, p, record, options);
        } else {
            WriteDnaFrames(out, p, record, options);
        }
    }
    return out.str();
}

}  // namespace amplora::tools
