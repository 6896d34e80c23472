#pragma once
#include <xlsxwriter.h>

#include <string>

namespace amplora::report {

// A new workbook of the spreadsheet library written to `path`, in its constant-memory mode
// when asked; its creation time is the reports' time (ReportTime), so that a file made with
// SOURCE_DATE_EPOCH set is the same on every run. Null when the library cannot make it.
lxw_workbook* NewLibraryWorkbook(const std::string& path, bool constantMemory);

// Writes the workbook out and frees it. The library's own messages ("[ERROR]..." on the
// standard error) are dropped: the caller words a failure once, from the returned code.
lxw_error CloseLibraryWorkbook(lxw_workbook* workbook);

}  // namespace amplora::report
