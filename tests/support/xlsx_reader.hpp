#pragma once
#include <string>

#include "support/external_command.hpp"

namespace amplora::testing {

// How tests/support/dump_xlsx.py prints a workbook.
enum class XlsxView {
    // Per sheet "sheet|NAME"; per non-empty cell "cell|A1|VALUE|NUMBER_FORMAT|FONT|bold or
    // plain"; per sized column "width|A|WIDTH" (whole characters).
    Cells,
    // Per sheet "sheet NAME FONTS..."; per non-empty row "ROW: value|value|..." with "*" after
    // the row number of a bold row, numbers rounded to 3 decimals and "@FORMAT" after a value
    // whose format is not General.
    Rows,
};

// The workbook at `path` read with openpyxl (a real .xlsx reader) and printed in `view`.
// A status other than 0 means it could not be read; the text then says why.
CommandOutput ReadXlsx(const std::string& path, XlsxView view = XlsxView::Cells);

}  // namespace amplora::testing
