#pragma once
#include <string>

#include "report/report_options.hpp"
#include "seq/sequence_table.hpp"

namespace amplora::tools {

// The report of "Join All Sequences": one FASTA record (a ">" line) holding the texts of all
// records for `molecule`, joined in table order. Empty for an empty table.
std::string JoinSequencesReport(const seq::SequenceTable& table, seq::MoleculeType molecule,
                                const report::ReportOptions& options);

}  // namespace amplora::tools
