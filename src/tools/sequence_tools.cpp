/*
 * Maps each SequenceTool to its menu caption and to the function that builds its report. The four
 * strand tools share StrandToolReport and differ only in the strand mode they pass. The other
 * tools each call their own report function, and some of them do not take the molecule type or the
 * options.
 */
#include "tools/sequence_tools.hpp"

#include "seq/alphabet.hpp"
#include "tools/fragment_extract.hpp"
#include "tools/join_tool.hpp"
#include "tools/low_complexity_report.hpp"
#include "tools/strand_tools.hpp"
#include "tools/translation_tool.hpp"

namespace amplora::tools {

std::string_view ToolCaption(SequenceTool tool) {
    switch (tool) {
        case SequenceTool::Clean:
            return "Cleaning Sequence";
        case SequenceTool::Reverse:
            return "Reverse Sequence";
        case SequenceTool::AntiSense:
            return "AntiSense Sequence";
        case SequenceTool::AntiSenseReverse:
            return "AntiSense Reverse Sequence";
        case SequenceTool::Translate:
            return "DNA <=> Protein";
        case SequenceTool::Join:
            return "Join All Sequences";
        case SequenceTool::Fragments:
            return "Fragment Extract";
        case SequenceTool::LowComplexity:
            return "Low Complex Analysis";
    }
    // Reached only for a value outside the enumerators; the caption is then empty.
    return {};
}

std::string RunSequenceTool(SequenceTool tool, const seq::SequenceTable& table,
                            seq::MoleculeType molecule, const report::ReportOptions& options) {
    switch (tool) {
        case SequenceTool::Clean:
            return StrandToolReport(table, molecule, options, seq::kDirect);
        case SequenceTool::Reverse:
            return StrandToolReport(table, molecule, options, seq::kReverse);
        case SequenceTool::AntiSense:
            return StrandToolReport(table, molecule, options, seq::kAntiSense);
        case SequenceTool::AntiSenseReverse:
            return StrandToolReport(table, molecule, options, seq::kAntiReverse);
        case SequenceTool::Translate:
            return DNAtobackProtein(table, molecule, options);
        case SequenceTool::Join:
            return JoinSequencesReport(table, molecule, options);
        case SequenceTool::Fragments:
            // Fragment extraction receives only the table, so the molecule type and options do not
            // affect it.
            return FragmentExtract(table);
        case SequenceTool::LowComplexity:
            return LowComplex(table, options);
    }
    // A value outside the enumerators gives an empty report.
    return {};
}

}  // namespace amplora::tools
