#include "cli/workbook_output.hpp"

#include <fstream>
#include <ostream>
#include <stdexcept>

namespace amplora::cli {

int SaveWorkbook(CliContext& ctx, const report::Workbook& book) {
    const std::string& path = ctx.common.xlsxFile;
    // The spreadsheet library writes its own complaint to stderr; a path that cannot be opened
    // is refused before it gets there, so the message stays one line.
    if (!std::ofstream(path, std::ios::binary | std::ios::app)) {
        ctx.err << "amplora: cannot write " << path << "\n";
        return 1;
    }
    try {
        book.Save(path);
    } catch (const std::exception& e) {
        ctx.err << "amplora: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace amplora::cli
