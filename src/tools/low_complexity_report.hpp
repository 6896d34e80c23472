#pragma once
#include <string>

#include "report/report_options.hpp"
#include "seq/sequence_table.hpp"

namespace amplora::tools {

// The report of "Low Complex Analysis": for each record its purine/pyrimidine code and the
// windows of the dinucleotide complexity scan of its DNA, each with its start and its bases.
// Empty for an empty table.
std::string LowComplex(const seq::SequenceTable& table, const report::ReportOptions& options);

}  // namespace amplora::tools
