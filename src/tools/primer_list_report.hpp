#pragma once
#include <ostream>

#include "report/workbook.hpp"
#include "tools/primer_list_check.hpp"

namespace amplora::tools {

// The text report of the primer list test: the date-and-time line, the program title line, an
// empty line, the dimer section laid out for the combination mode, then the property block of
// every primer with a sequence. Lines end in CR LF.
void WritePrimerListReport(std::ostream& out, const PrimerListResult& result);

// The XML document `<primers_list id="1">` with one `<primer>` element per property block.
void WritePrimerListXml(std::ostream& out, const PrimerListResult& result);

// Adds the sheet "Primers List" (font "Courier New"): column titles in row 1, then one row
// per property block.
void AddPrimerListSheet(report::Workbook& book, const PrimerListResult& result);

}  // namespace amplora::tools
