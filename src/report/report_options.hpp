#pragma once

namespace amplora::report {

// The preferences that shape every report: header lines, fragment lengths, parameters, and
// whether an XML document and a spreadsheet are written beside the text.
struct ReportOptions {
    bool ShowInfo = true;
    bool ShowLength = false;
    bool ShowParametr = false;
    bool XMLview = false;
    bool ExcelView = false;
};

}  // namespace amplora::report
