#pragma once
#include "cli/common_options.hpp"
#include "report/workbook.hpp"

namespace amplora::cli {

// Saves `book` to the --xlsx file. Returns 0, or 1 with a one-line message on the error
// stream when the file cannot be written.
int SaveWorkbook(CliContext& ctx, const report::Workbook& book);

}  // namespace amplora::cli
