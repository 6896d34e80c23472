#pragma once
#include <string>
#include <string_view>

#include "report/report_options.hpp"
#include "seq/sequence_table.hpp"

namespace amplora::tools {

// The text tools of the Tools menu, in menu order.
enum class SequenceTool {
    Clean,
    Reverse,
    AntiSense,
    AntiSenseReverse,
    Translate,
    Join,
    Fragments,
    LowComplexity,
};

// The menu caption of a tool ("Cleaning Sequence", "DNA <=> Protein", ...).
std::string_view ToolCaption(SequenceTool tool);

// Runs one tool over every record of `table` and returns its report (CR LF line ends); empty
// when the table is empty. The table is only read.
std::string RunSequenceTool(SequenceTool tool, const seq::SequenceTable& table,
                            seq::MoleculeType molecule, const report::ReportOptions& options);

}  // namespace amplora::tools
