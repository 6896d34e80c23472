/*
 * Runs dump_xlsx.py from the source tree on a workbook, adds --rows for the rows view and merges
 * standard error into the text.
 */
#include "support/xlsx_reader.hpp"

namespace amplora::testing {

CommandOutput ReadXlsx(const std::string& path, XlsxView view) {
    const char* mode = view == XlsxView::Rows ? " --rows" : "";
    return RunCommand(PythonProgram() + " '" AMPLORA_SOURCE_DIR "/tests/support/dump_xlsx.py'" +
                      mode + " '" + path + "' 2>&1");
}

}  // namespace amplora::testing
