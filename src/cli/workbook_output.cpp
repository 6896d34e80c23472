/*
 * Writes a workbook into the output that ctx.outputs hands out for the --xlsx path. ctx.step names
 * that file in any error message.
 */
#include "cli/workbook_output.hpp"

namespace amplora::cli {

int SaveWorkbook(CliContext& ctx, const report::Workbook& book) {
    ctx.step = "write " + ctx.common.xlsxFile;
    // Take gives the output opened for this path before the run, so the workbook is put in place
    // with the run's other outputs.
    return ReportWrite(ctx, book.Save(ctx.outputs.Take(ctx.common.xlsxFile), ctx.common.xlsxFile));
}

}  // namespace amplora::cli
