#pragma once
#include "design/design_result.hpp"
#include "report/workbook.hpp"

namespace amplora::design {

// The spreadsheet report of a design run: the sheets "Primers List", "Primer Combinations"
// and "Multiplex Primer-Dimers" (left empty: the multiplex analysis writes its own text
// file), each in the font "Courier New". The caller saves the workbook.
void AddDesignSheets(report::Workbook& workbook, const DesignResult& result);

// "Primers List": per sequence a bold name row, the column headers and one row per reported
// primer (left, an empty row, right), an empty row before the next sequence.
void FillPrimersListSheet(report::Sheet& sheet, const DesignResult& result);

// "Primer Combinations": per sequence a bold name row, the column headers and two rows per
// combination (the left primer with product length and Ta, then the right primer), an empty
// row before the next sequence.
void FillCombinationsSheet(report::Sheet& sheet, const DesignResult& result);

}  // namespace amplora::design
