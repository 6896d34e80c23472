#pragma once
#include <string>

#include "report/report_options.hpp"
#include "seq/sequence_table.hpp"

namespace amplora::tools {

// The report of "DNA <=> Protein". DNA: each record translated in the three frames of its
// direct, antisense-reverse, antisense and reverse strands. Protein: each record with its
// degenerate back-translation and that DNA's antisense-reverse, antisense and reverse
// strands. Empty for an empty table.
std::string DNAtobackProtein(const seq::SequenceTable& table, seq::MoleculeType molecule,
                             const report::ReportOptions& options);

}  // namespace amplora::tools
