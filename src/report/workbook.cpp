/*
 * Holds whole sheets in memory and writes them out at once. Sheet collects cleaned cells and
 * derives column widths from their shown text. Workbook gives each sheet a valid name that is
 * unique regardless of case. Save hands the sheets to the spreadsheet library through a shared
 * format cache. Errors inside Save become a failed WriteResult, while Sheet's range errors are
 * thrown to its caller.
 */
#include "report/workbook.hpp"

#include <fmt/format.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <tuple>

#include "base/text_encoding.hpp"
#include "report/library_workbook.hpp"
#include "report/number_format.hpp"
#include "report/xml_writer.hpp"

namespace amplora::report {
namespace {

constexpr size_t kMaxCellCharacters = 32767;
constexpr size_t kMaxSheetNameLength = 31;
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;
// The starting width of each column that holds a cell, before its contents widen it.
constexpr double kDefaultWidth = 8.43;

// Cuts UTF-8 `text` to at most `limit` characters.
std::string CutCharacters(std::string text, size_t limit) {
    text.resize(base::Utf8PrefixBytes(text, limit));
    return text;
}

// The text a number cell shows, near enough to size its column.
std::string ShownNumber(const Sheet::Cell& cell) {
    // Only patterns FormatNumber accepts go through it, since it throws on other characters; any
    // other or empty format falls back to 10 significant digits.
    const bool plainPattern = !cell.numberFormat.empty() &&
                              cell.numberFormat.find_first_not_of("#0,.") == std::string::npos;
    return plainPattern ? FormatNumber(cell.number, cell.numberFormat)
                        : fmt::format("{:.10g}", cell.number);
}

void CheckPosition(int row, int column) {
    if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns) {
        throw std::out_of_range(
            fmt::format("spreadsheet cell ({}, {}) is outside the sheet", row, column));
    }
}

std::string ValidSheetName(std::string_view name) {
    std::string valid;
    for (char c : XmlSafeText(name)) {
        // Characters excluded from sheet names here, and control characters, become underscores.
        valid +=
            std::string_view("[]:*?/\\").find(c) == std::string_view::npos && c >= 0x20 ? c : '_';
    }
    valid = CutCharacters(valid, kMaxSheetNameLength);
    // Apostrophes at either end are replaced after the cut, since the cut can expose a new last
    // character.
    if (!valid.empty() && valid.front() == '\'') valid.front() = '_';
    if (!valid.empty() && valid.back() == '\'') valid.back() = '_';
    // An empty result, as from an empty name, is named "Sheet".
    return valid.empty() ? "Sheet" : valid;
}

struct WorkbookCloser {
    void operator()(lxw_workbook* workbook) const {
        // Lets an early return or an exception still close the library workbook.
        if (workbook != nullptr) CloseLibraryWorkbook(workbook);
    }
};

// Formats are shared by every cell with the same font, boldness and number format.
class FormatCache {
  public:
    explicit FormatCache(lxw_workbook* workbook) : workbook_(workbook) {}

    lxw_format* Get(const std::string& font, bool bold, const std::string& numberFormat) {
        // A cell with no font, boldness or number format gets null, the library's default format.
        if (font.empty() && !bold && numberFormat.empty()) return nullptr;
        auto key = std::make_tuple(font, bold, numberFormat);
        auto found = formats_.find(key);
        if (found != formats_.end()) return found->second;
        // Formats belong to the workbook; the cache only keeps the pointers, so each combination
        // is made once.
        lxw_format* format = workbook_add_format(workbook_);
        if (!font.empty()) format_set_font_name(format, font.c_str());
        if (bold) format_set_bold(format);
        if (!numberFormat.empty()) format_set_num_format(format, numberFormat.c_str());
        formats_.emplace(std::move(key), format);
        return format;
    }

  private:
    lxw_workbook* workbook_;
    std::map<std::tuple<std::string, bool, std::string>, lxw_format*> formats_;
};

void WriteSheet(lxw_workbook* workbook, FormatCache& formats, const Sheet& sheet) {
    lxw_worksheet* ws = workbook_add_worksheet(workbook, sheet.Name().c_str());
    if (ws == nullptr) throw std::runtime_error("cannot add the sheet \"" + sheet.Name() + "\"");
    const auto widths = sheet.ColumnWidths();
    for (size_t c = 0; c < widths.size(); ++c) {
        const auto col = static_cast<lxw_col_t>(c);
        // Widths are indexed from 0 here; each column also carries the sheet's font.
        worksheet_set_column(ws, col, col, widths[c], formats.Get(sheet.Font(), false, ""));
    }
    for (const auto& [position, cell] : sheet.Cells()) {
        const auto row = static_cast<lxw_row_t>(position.first - 1);
        const auto col = static_cast<lxw_col_t>(position.second - 1);
        // Boldness is a property of the row and applies to every cell written in it.
        const bool bold = sheet.IsBold(position.first);
        lxw_error error;
        if (cell.isNumber) {
            error = worksheet_write_number(ws, row, col, cell.number,
                                           formats.Get(sheet.Font(), bold, cell.numberFormat));
        } else {
            error = worksheet_write_string(ws, row, col, cell.text.c_str(),
                                           formats.Get(sheet.Font(), bold, ""));
        }
        // Thrown here and turned into a failed WriteResult by Save.
        if (error != LXW_NO_ERROR) throw std::runtime_error(lxw_strerror(error));
    }
}

}  // namespace

void Sheet::Text(int row, int column, std::string_view text) {
    CheckPosition(row, column);
    Cell cell;
    cell.text = CutCharacters(XmlSafeText(text), kMaxCellCharacters);
    // A later write to the same position replaces the earlier cell.
    cells_[{row, column}] = std::move(cell);
}

void Sheet::Number(int row, int column, double value, std::string_view numberFormat) {
    CheckPosition(row, column);
    Cell cell;
    cell.isNumber = true;
    cell.number = value;
    cell.numberFormat = std::string(numberFormat);
    cells_[{row, column}] = std::move(cell);
}

std::vector<double> Sheet::ColumnWidths() const {
    std::vector<double> widths;
    for (const auto& [position, cell] : cells_) {
        const auto index = static_cast<size_t>(position.second - 1);
        if (widths.size() <= index) widths.resize(index + 1, kDefaultWidth);
        const size_t shown =
            base::Utf8CharacterCount(cell.isNumber ? ShownNumber(cell) : cell.text);
        // Width is the shown text plus 2, at least the default and at most 255: a 10-character
        // cell gives 12, while a 5-character one keeps 8.43.
        widths[index] = std::min(255.0, std::max(widths[index], static_cast<double>(shown) + 2));
    }
    return widths;
}

Sheet& Workbook::AddSheet(std::string_view name) {
    const std::string base = ValidSheetName(name);
    auto taken = [this](const std::string& candidate) {
        return std::any_of(sheets_.begin(), sheets_.end(), [&](const Sheet& s) {
            // Names are compared byte by byte with ASCII case folded, so "data" clashes with
            // "Data".
            return std::equal(candidate.begin(), candidate.end(), s.Name().begin(), s.Name().end(),
                              [](char a, char b) {
                                  return std::tolower(static_cast<unsigned char>(a)) ==
                                         std::tolower(static_cast<unsigned char>(b));
                              });
        });
    };
    std::string unique = base;
    for (int n = 2; taken(unique); ++n) {
        const std::string suffix = fmt::format(" ({})", n);
        // The base is cut so that name and suffix fit in 31 characters: a second "Data" becomes
        // "Data (2)", a third "Data (3)".
        unique = CutCharacters(base, kMaxSheetNameLength - suffix.size()) + suffix;
    }
    return sheets_.emplace_back(unique);
}

base::WriteResult Workbook::Save(base::OutputFile& out, const std::string& name) const {
    // A destination that cannot be written fails before the library is touched.
    if (base::WriteResult status = out.Status(); !status) return status;
    auto failure = [&](const std::string& reason) {
        return base::WriteResult::Failure("cannot write " + name + ": " + reason);
    };
    std::unique_ptr<lxw_workbook, WorkbookCloser> workbook(
        NewLibraryWorkbook(out.WritePath().string(), false));
    if (!workbook) return failure("the spreadsheet cannot be made");
    try {
        FormatCache formats(workbook.get());
        for (const auto& sheet : sheets_) WriteSheet(workbook.get(), formats, sheet);
        // With no sheets, the library is still given one, under a name it chooses.
        if (sheets_.empty()) workbook_add_worksheet(workbook.get(), nullptr);
    } catch (const std::exception& e) {
        return failure(e.what());
    }
    // Released first so the deleter does not close the workbook a second time.
    const lxw_error error = CloseLibraryWorkbook(workbook.release());
    if (error != LXW_NO_ERROR) return failure(lxw_strerror(error));
    return {};
}

base::WriteResult Workbook::Save(const std::filesystem::path& path) const {
    base::OutputFile out(path);
    if (base::WriteResult saved = Save(out, path.string()); !saved) return saved;
    // Commit runs only after a successful write; on failure nothing is committed.
    return out.Commit();
}

}  // namespace amplora::report
