#include "design/design_report.hpp"

#include <string>

#include "design/primer_names.hpp"
#include "report/line_printer.hpp"
#include "report/number_format.hpp"
#include "report/stamp.hpp"

namespace amplora::design {
namespace {

using report::FormatNumber;
using report::LinePrinter;

constexpr const char* kReportTitle = "              PCR Primer Selection Results";

std::string ListHeading(bool leftSide, bool inverse) {
    if (leftSide) {
        return inverse ? "Selected Left Primers (Reverse) for Inverse PCR: ("
                       : "Selected Left Primers (Forward) for Regular PCR: (";
    }
    return inverse ? "Selected Right Primers (Reverse) for Inverse PCR: ("
                   : "Selected Right Primers (Forward) for Regular PCR: (";
}

// ">" + name + the temperatures, CG%, weight, length and quality of a primer, without the
// line end.
void WritePrimerFigures(LinePrinter& line, const PrimerCandidate& primer) {
    const std::string degrees = report::kDegreeLabel;
    line.Text(">" + PrimerName(primer))
        .Text(" Tm=" + FormatNumber(primer.Tm, "##.0") + degrees)
        .Text(" Tm(10)=" + FormatNumber(primer.Tm10, "##.0") + degrees)
        .Text(" CG%=" + FormatNumber(primer.CG, "##.0"))
        .Text(" MW=" + FormatNumber(primer.MW, "###.0"))
        .Text(" ")
        .Number(primer.Sequence.size())
        .Text("bp:")
        .Text(" PCR efficiency (quality)=" + std::to_string(primer.Quality));
}

// The primer line of a list (ends in " \r\n"), its sequence line and an empty line.
void WriteListedPrimer(LinePrinter& line, const PrimerCandidate& primer) {
    WritePrimerFigures(line, primer);
    line.Line(" ");
    line.Line("5'-" + primer.Sequence);
    line.EndLine();
}

// The primer line of a combination (no trailing blank), its sequence line and an empty line.
void WriteCombinedPrimer(LinePrinter& line, const PrimerCandidate& primer) {
    WritePrimerFigures(line, primer);
    line.EndLine();
    line.Line("5'-" + primer.Sequence);
    line.EndLine();
}

void WriteAnnealingTemperature(LinePrinter& line, float ta) {
    line.Line("The Optimal Annealing Temperature of PCR = " + FormatNumber(ta, "##.0") +
              report::kDegreeLabel);
}

}  // namespace

void WriteReportOpening(std::ostream& out, const report::ReportOptions& options) {
    if (options.ShowInfo) out << report::StandardHeader();
    LinePrinter(out).Line(kReportTitle);
}

void WriteGroupHeading(std::ostream& out, const DesignResult& result) {
    if (result.Mode != PanelMode::GroupSpecific || result.SequenceCount < 2) return;
    LinePrinter line(out);
    line.EndLine();
    line.Line("The group-specific PCR primers and combinations for all these sequences:");
    line.EndLine().EndLine();
}

void WritePrimerList(std::ostream& out, const SequenceDesign& sequence, bool leftSide) {
    const auto& primers = leftSide ? sequence.LeftPrimers : sequence.RightPrimers;
    const std::string& missingSite =
        leftSide ? sequence.LeftMissingSnpSite : sequence.RightMissingSnpSite;
    if (primers.empty() && !missingSite.empty()) {
        LinePrinter(out).Line("The SNP site " + missingSite +
                              " does not occur in this sequence: no " +
                              (leftSide ? "left" : "right") + " primers.");
    }
    if (primers.empty()) return;
    const std::string rule(86, '-');
    LinePrinter line(out);
    line.Line(rule);
    line.Text(ListHeading(leftSide, sequence.Inverse)).Number(primers.size()).Line(")");
    line.Line(rule);
    if (!(leftSide ? sequence.ReportLeft : sequence.ReportRight)) return;
    for (const PrimerCandidate& primer : primers) {
        if (!primer.Sequence.empty()) WriteListedPrimer(line, primer);
    }
}

void WriteCombination(std::ostream& out, const SequenceDesign& sequence,
                      const Combination& combination) {
    LinePrinter line(out);
    line.EndLine().EndLine();
    if (combination.Inverse) {
        line.Line("_________________iPCR___________________________");
        line.Text("   Compatible combination of iPCR pair primers  =");
    } else {
        line.Line(std::string(48, '_'));
        line.Text("      Compatible combination of pair primers  =");
    }
    line.Number(combination.Number).EndLine();
    WriteCombinedPrimer(line, sequence.LeftPrimers[static_cast<size_t>(combination.Left)]);
    WriteCombinedPrimer(line, sequence.RightPrimers[static_cast<size_t>(combination.Right)]);
    if (!combination.Inverse) {
        line.Text("Length of PCR Product=").Number(combination.ProductLength).EndLine();
    }
    WriteAnnealingTemperature(line, combination.Ta);
}

void WriteSequenceSection(std::ostream& out, const SequenceDesign& sequence) {
    LinePrinter line(out);
    line.EndLine();
    out << sequence.Title;
    line.EndLine();
    WritePrimerList(out, sequence, true);
    line.EndLine().EndLine();
    WritePrimerList(out, sequence, false);
    line.EndLine().EndLine();
    if (sequence.NoPairs()) {
        line.EndLine().Line("No primer pairs found for this sequence.").EndLine();
    }
    for (const Combination& combination : sequence.Combinations) {
        WriteCombination(out, sequence, combination);
    }
    line.EndLine().EndLine();
}

void WriteSequencesWithoutPairs(std::ostream& out, const DesignResult& result) {
    if (result.Mode != PanelMode::Multiplex) return;
    LinePrinter line(out);
    for (const SequenceDesign& sequence : result.Sequences) {
        if (!sequence.Combinations.empty()) continue;
        line.EndLine();
        line.Line("Sequence " + sequence.Title + " no primer pairs found.");
        line.EndLine();
    }
}

void WriteReportClosing(std::ostream& out) {
    LinePrinter(out).EndLine().EndLine();
}

void WriteDesignReport(std::ostream& out, const DesignResult& result,
                       const report::ReportOptions& options) {
    WriteReportOpening(out, options);
    WriteGroupHeading(out, result);
    for (const SequenceDesign& sequence : result.Sequences) WriteSequenceSection(out, sequence);
    WriteSequencesWithoutPairs(out, result);
    WriteReportClosing(out);
}

}  // namespace amplora::design
