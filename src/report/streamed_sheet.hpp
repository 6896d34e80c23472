#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace amplora::report {

// A spreadsheet of one sheet written row by row in the spreadsheet library's constant-memory
// mode: each row goes to disk when the next one starts, so memory stays flat for any number
// of rows. Rows and columns are numbered from 1 and must be written in row order.
class StreamedSheet {
  public:
    // Starts the .xlsx file `path` with one sheet named `sheetName`, written whole or not at
    // all through base::OutputFile. Throws std::runtime_error naming the path when it cannot
    // be written.
    StreamedSheet(const std::string& path, std::string_view sheetName);
    // Without Close(), the file is not written (an earlier file at the path stays).
    ~StreamedSheet();
    StreamedSheet(const StreamedSheet&) = delete;
    StreamedSheet& operator=(const StreamedSheet&) = delete;

    // The width of columns first..last, in characters; set before the rows are written.
    void SetColumnWidth(int first, int last, double width);
    // A text cell; control characters are dropped and text past kMaxCellCharacters characters
    // is cut.
    void Text(int row, int column, std::string_view text);
    // A number cell.
    void Number(int row, int column, double value);
    // Writes the file out. Throws std::runtime_error naming the path and the cause.
    void Close();

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// The most characters one spreadsheet cell holds.
inline constexpr size_t kMaxCellCharacters = 32767;

}  // namespace amplora::report
