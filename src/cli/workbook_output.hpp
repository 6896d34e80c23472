#pragma once
#include "cli/common_options.hpp"
#include "report/workbook.hpp"

namespace amplora::cli {

// Writes `book` into the run's --xlsx output (put in place with the run's other outputs).
// Returns 0, or 1 with a one-line message on the error stream when it cannot be written.
int SaveWorkbook(CliContext& ctx, const report::Workbook& book);

}  // namespace amplora::cli
