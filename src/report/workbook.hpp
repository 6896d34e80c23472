#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/output_file.hpp"

namespace amplora::report {

// One sheet of a spreadsheet report, kept in memory until the workbook is saved. Rows and
// columns are numbered from 1, as in the report layouts ("row i + 1").
class Sheet {
  public:
    // A sheet with the given name; see Workbook::AddSheet for how names are made valid.
    explicit Sheet(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    // The font of every cell of the sheet ("Courier New"); empty means the default font.
    void SetFont(std::string fontName) { font_ = std::move(fontName); }
    const std::string& Font() const { return font_; }

    // A text cell. Control characters are dropped; text past 32,767 characters is cut.
    void Text(int row, int column, std::string_view text);

    // A number cell shown with a spreadsheet number format ("##.0", "##,0"; empty: General).
    void Number(int row, int column, double value, std::string_view numberFormat = {});

    // Every cell of `row` is written bold.
    void BoldRow(int row) { boldRows_.insert(row); }

    // What a cell holds.
    struct Cell {
        bool isNumber = false;
        std::string text;
        double number = 0;
        std::string numberFormat;
    };

    const std::map<std::pair<int, int>, Cell>& Cells() const { return cells_; }
    bool IsBold(int row) const { return boldRows_.count(row) > 0; }

    // Column widths in characters, from the longest shown text of each column, so that every
    // cell is readable without the spreadsheet application's own fitting. Index 0 = column 1.
    std::vector<double> ColumnWidths() const;

  private:
    std::string name_;
    std::string font_;
    std::map<std::pair<int, int>, Cell> cells_;
    std::set<int> boldRows_;
};

// A spreadsheet report written as an .xlsx file: sheets in the order added.
class Workbook {
  public:
    // Adds a sheet. The name is made valid for a spreadsheet: the characters []:*?/\ become
    // "_", it is cut to 31 characters, an empty name becomes "Sheet", and a name already in
    // use gets " (2)", " (3)", ... appended.
    Sheet& AddSheet(std::string_view name);

    const std::vector<Sheet>& Sheets() const { return sheets_; }

    // Writes the workbook to `path` (an .xlsx file) whole or not at all, through
    // base::OutputFile. Returns the outcome, with a one-line message naming the path and the
    // cause when the file cannot be written (the earlier file then stays).
    base::WriteResult Save(const std::filesystem::path& path) const;

    // Writes the workbook into `out` (at its WritePath) without committing it, for outputs
    // committed together; `name` is what a message calls the file.
    base::WriteResult Save(base::OutputFile& out, const std::string& name) const;

  private:
    std::vector<Sheet> sheets_;
};

}  // namespace amplora::report
