/*
 * Builds one text report that translates every record of a sequence table. DNA records get three
 * reading frames for each of four strand forms, while protein records get their degenerate
 * back-translation written out in the same four strand forms. DNAtobackProtein writes the info
 * header once, then picks one writer for the whole table from `molecule`. Both writers append to
 * the shared ToolReport in record order.
 */
#include "seq/translation_tool.hpp"

#include <string_view>

#include "seq/alphabet.hpp"
#include "seq/tool_report_lines.hpp"
#include "seq/translation.hpp"

namespace amplora::seq {
namespace {

// A heading paired with the StrandConvert mode that produces the strand printed under it.
struct LabelledStrand {
    std::string_view label;
    int32_t mode;
};

void WriteDnaFrames(ToolReport& report, const SequenceRecord& record,
                    const report::ReportOptions& options) {
    const LabelledStrand strands[] = {{">Direct Frame", kDirect},
                                      {">AntiSense Reverse Frame", kAntiReverse},
                                      {">Antisense Frame", kAntiSense},
                                      {">Reverse Frame", kReverse}};
    report.Write(record.Title);
    if (options.ShowLength) {
        report.Line(NumberItem(static_cast<int64_t>(record.Dna.size())) + " bases");
    }
    report.Line();
    for (const auto& strand : strands) {
        const std::string text = StrandConvert(record.Dna, strand.mode);
        // Frame f starts at offset f-1. For example, for "atgc" frame 2 translates "tgc" and frame
        // 3 translates "gc", which holds no whole codon and so gives an empty line.
        for (size_t frame = 1; frame <= 3; ++frame) {
            report.Write(strand.label);
            report.Line(std::to_string(frame));
            // The guard keeps substr's start inside the text, since a start past the end would
            // throw; a strand shorter than the frame number prints an empty line instead.
            report.Line(frame <= text.size()
                            ? TranslateDNA(std::string_view(text).substr(frame - 1))
                            : std::string());
            report.Line();
        }
    }
}

void WriteProteinDna(ToolReport& report, const SequenceRecord& record,
                     const report::ReportOptions& options) {
    const LabelledStrand strands[] = {{">Degenerate DNA ", kDirect},
                                      {">AntiSense Reverse DNA", kAntiReverse},
                                      {">Antisense DNA", kAntiSense},
                                      {">Reverse DNA", kReverse}};
    report.Write(record.Title);
    if (options.ShowLength) {
        report.Line(NumberItem(static_cast<int64_t>(record.Protein.size())) + " amino acids");
    }
    report.Line();
    report.Line(record.Protein);
    report.Line();
    // The protein is back-translated once, and each strand form is derived from that one DNA text.
    const std::string dna = BackTranslate(record.Protein);
    for (const auto& strand : strands) {
        report.Line(strand.label);
        report.Line(StrandConvert(dna, strand.mode));
        report.Line();
    }
}

}  // namespace

std::string DNAtobackProtein(const SequenceTable& table, MoleculeType molecule,
                             const report::ReportOptions& options) {
    // An empty table gives empty text, without even the info header.
    if (table.Count() == 0) return {};
    ToolReport report;
    WriteInfoHeader(report, options);
    for (const auto& record : table) {
        // The molecule type applies to every record; a table is never split between the two
        // writers.
        if (molecule == MoleculeType::Protein) {
            WriteProteinDna(report, record, options);
        } else {
            WriteDnaFrames(report, record, options);
        }
    }
    return report.Text();
}

}  // namespace amplora::seq
