/*
 * Renders the multiplex analysis as plain-text report sections through a LinePrinter.
 * WriteMultiplexReport always writes the heading. It then writes the dimers, the conflict table,
 * the compatible table and the sets, each only when its option is set, in that fixed order.
 */
#include "design/multiplex_report.hpp"

#include <string>

#include "report/line_printer.hpp"

namespace amplora::design {

void WriteMultiplexHeading(std::ostream& out) {
    report::LinePrinter line(out);
    line.EndLine();
    line.Line("          Multiplex PCR");
    line.Line(std::string(77, '_'));
    line.EndLine();
}

void WriteMultiplexDimers(std::ostream& out, const MultiplexAnalysis& analysis) {
    report::LinePrinter line(out);
    for (const CandidateDimers& entry : analysis.dimers) {
        line.EndLine();
        // Each entry is preceded by an empty line, and each of its dimers by another empty line
        // before its three pictogram lines.
        line.Line("Dimer between: " + entry.firstName + " and " + entry.secondName);
        for (const oligo::DimerRecord& dimer : entry.dimers) {
            line.EndLine();
            line.Line(dimer.TopLine).Line(dimer.PairLine).Line(dimer.BottomLine);
        }
    }
}

void WriteMultiplexTable(std::ostream& out, const MultiplexAnalysis& analysis, bool compatible) {
    report::LinePrinter line(out);
    line.EndLine();
    line.Line(compatible ? "Compatibile pair primers: " : "Non compatibile pair primers: ");
    line.EndLine();
    for (int32_t p = 1; p <= analysis.pairCount; ++p) {
        line.Text("#" + std::to_string(p) + ":");
        for (int32_t q = 1; q <= analysis.pairCount; ++q) {
            // Get is true for a conflict, so false lists the conflicting pairs and true lists the
            // rest. FindConflicts never marks a pair against itself, so each pair appears in its
            // own compatible row.
            if (analysis.conflicts.Get(p, q) != compatible) line.Number(q);
        }
        line.EndLine();
    }
    line.EndLine();
}

void WriteMultiplexSets(std::ostream& out, const MultiplexAnalysis& analysis) {
    report::LinePrinter line(out);
    line.EndLine();
    line.Line(
        "Compatible combination of pair primers for multiplex PCR (with length of PCR "
        "Products):");
    line.EndLine();
    for (const FirstPairSets& sets : analysis.sets) {
        line.Line("For combination pair primers no. " + std::to_string(sets.firstPair) + " found " +
                  std::to_string(sets.found.count) + " compatible pairs for multiplex PCR:");
        // All sets of one first pair come out as one line, as the search collected them.
        line.Line(sets.found.text);
        line.EndLine();
    }
    // Shown only when no first pair had any set.
    if (analysis.sets.empty()) {
        line.Line("No compatible combination of pair primers for multiplex PCR found.");
    }
}

void WriteMultiplexReport(std::ostream& out, const MultiplexAnalysis& analysis,
                          const MultiplexOptions& options) {
    WriteMultiplexHeading(out);
    if (options.reportDimers) WriteMultiplexDimers(out, analysis);
    if (options.conflictTable) WriteMultiplexTable(out, analysis, false);
    if (options.compatibleTable) WriteMultiplexTable(out, analysis, true);
    if (options.reportSets) WriteMultiplexSets(out, analysis);
}

}  // namespace amplora::design
