#pragma once
#include <cstdint>
#include <string>

#include "report/report_options.hpp"
#include "seq/alphabet.hpp"
#include "seq/sequence_table.hpp"

namespace amplora::tools {

// The report of "Cleaning Sequence" (mode kDirect), "AntiSense Sequence" (kAntiSense),
// "Reverse Sequence" (kReverse) and "AntiSense Reverse Sequence" (kAntiReverse): each record
// with a non-empty text for `molecule`, its title and its converted text. A protein is
// converted through its degenerate back-translation and translated again. Empty for an
// empty table.
std::string StrandToolReport(const seq::SequenceTable& table, seq::MoleculeType molecule,
                             const report::ReportOptions& options, seq::StrandMode mode);

}  // namespace amplora::tools
