/*
 * Wraps the spreadsheet library's constant-memory workbook behind a base::OutputFile. The
 * constructor checks the destination and opens one sheet; the cell methods convert 1-based
 * positions and turn library errors into exceptions; Close finishes the library's file before
 * committing it. The destructor only closes a workbook that Close did not take.
 */
#include "report/streamed_sheet.hpp"

#include <xlsxwriter.h>

#include <optional>
#include <stdexcept>

#include "base/output_file.hpp"
#include "base/text_encoding.hpp"

#include "report/library_workbook.hpp"
#include "report/xml_writer.hpp"

namespace amplora::report {

struct StreamedSheet::State {
    std::string path;
    std::optional<base::OutputFile> file;  // the library writes its temporary path
    lxw_workbook* workbook = nullptr;
    lxw_worksheet* sheet = nullptr;
};

namespace {

void Check(lxw_error error, const std::string& path) {
    if (error != LXW_NO_ERROR) {
        // Every library error becomes one exception carrying the path and the library's own
        // wording.
        throw std::runtime_error("Cannot write the spreadsheet " + path + ": " +
                                 lxw_strerror(error));
    }
}

}  // namespace

StreamedSheet::StreamedSheet(const std::string& path, std::string_view sheetName)
    : state_(std::make_unique<State>()) {
    state_->path = path;
    // The library finds an unwritable path only when the file is closed, after every row:
    // the writer refuses it now, leaving no file behind.
    base::OutputFile& file = state_->file.emplace(path);
    if (base::WriteResult status = file.Status(); !status) throw std::runtime_error(status.message);
    // The library writes to the output file's write path, not to `path` itself; true selects
    // constant-memory mode.
    state_->workbook = NewLibraryWorkbook(file.WritePath().string(), true);
    if (state_->workbook == nullptr) {
        throw std::runtime_error("Cannot create the spreadsheet " + path);
    }
    state_->sheet = workbook_add_worksheet(state_->workbook, std::string(sheetName).c_str());
    if (state_->sheet == nullptr) {
        // Closed here because the destructor does not run when the constructor throws.
        CloseLibraryWorkbook(state_->workbook);
        throw std::runtime_error("Cannot create the spreadsheet " + path);
    }
}

StreamedSheet::~StreamedSheet() {
    // Reached only without Close: the library finishes its file, but nothing is committed to the
    // path.
    if (state_->workbook != nullptr) CloseLibraryWorkbook(state_->workbook);
}

void StreamedSheet::SetColumnWidth(int first, int last, double width) {
    Check(worksheet_set_column(state_->sheet, static_cast<lxw_col_t>(first - 1),
                               static_cast<lxw_col_t>(last - 1), width, nullptr),
          state_->path);
}

void StreamedSheet::Text(int row, int column, std::string_view text) {
    std::string safe = XmlSafeText(text);
    // Cleaned first, then cut on a whole-character byte boundary, so the limit counts the
    // characters that remain.
    safe.resize(base::Utf8PrefixBytes(safe, kMaxCellCharacters));
    Check(worksheet_write_string(state_->sheet, static_cast<lxw_row_t>(row - 1),
                                 static_cast<lxw_col_t>(column - 1), safe.c_str(), nullptr),
          state_->path);
}

void StreamedSheet::Number(int row, int column, double value) {
    Check(worksheet_write_number(state_->sheet, static_cast<lxw_row_t>(row - 1),
                                 static_cast<lxw_col_t>(column - 1), value, nullptr),
          state_->path);
}

void StreamedSheet::Close() {
    lxw_workbook* workbook = state_->workbook;
    // Cleared before closing, so the destructor never closes it again, even when Check throws.
    state_->workbook = nullptr;
    Check(CloseLibraryWorkbook(workbook), state_->path);
    // Commit follows only a successful close; a library error throws before it.
    if (base::WriteResult done = state_->file->Commit(); !done) {
        throw std::runtime_error(done.message);
    }
}

}  // namespace amplora::report
