/*
 * Checks the spreadsheet Workbook and its Sheets: sheet naming, column widths, cell bounds and the
 * saved .xlsx file. Each sheet comes from AddSheet and takes text and numbers by 1-based row and
 * column; Save writes the file and returns a WriteResult. The written file is read back by
 * external helpers (ReadXlsx, a Python zipfile one-liner) rather than by the code under test.
 * Failure reporting is checked twice, once through the returned message and once by checking that
 * nothing reaches stderr.
 */
#include "report/workbook.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "support/external_command.hpp"
#include "support/xlsx_reader.hpp"

namespace amplora::report {
namespace {

using ::testing::HasSubstr;

TEST(Workbook, SheetNamesAreMadeValidAndUnique) {
    Workbook book;
    // All cases share one book, so every row's result depends on the names added before it.
    // "primers list" meets "Primers List" regardless of case and gets " (2)". The second long name
    // cuts to 27 characters so that the suffix keeps it at 31.
    const std::pair<const char*, const char*> cases[] = {
        {"Primers List", "Primers List"},
        {"primers list", "primers list (2)"},  // names compare without case
        {"a/b:c*d?[e]\\", "a_b_c_d__e__"},
        {"", "Sheet"},
        {"'quoted'", "_quoted_"},
        {"a name that is far longer than thirty-one characters", "a name that is far longer than "},
        {"a name that is far longer than thirty-one characters", "a name that is far longer t (2)"},
    };
    // Cases run in array order, which matters because each name must be unique against all earlier
    // ones.
    for (const auto& [name, expected] : cases) EXPECT_EQ(book.AddSheet(name).Name(), expected);
}

TEST(Workbook, ColumnsAreWideEnoughForWhatTheyShow) {
    Workbook book;
    Sheet& sheet = book.AddSheet("s");
    sheet.Text(1, 1, "Molecular Weight (Dalton)");  // 25 characters
    sheet.Number(2, 1, 6123.4, "##,0");
    sheet.Number(1, 3, 1234567.0, "##,0");  // "1,234,567"
    // Arguments are (row, column). Column A fits its 25-character text plus 2 (27); the shorter
    // "6,123" below it does not widen it. Column B is unused and keeps the default 8.43. Column C
    // fits the 9 characters of "1,234,567" plus 2 (11).
    EXPECT_THAT(sheet.ColumnWidths(), ::testing::ElementsAre(27.0, 8.43, 11.0));
}

TEST(Workbook, WritesCellsFormatsAndFontsThatASpreadsheetReads) {
    Workbook book;
    Sheet& sheet = book.AddSheet("Primers List");
    sheet.SetFont("Courier New");
    sheet.Text(1, 1, "Name");
    sheet.Text(1, 2, "Tm");
    sheet.BoldRow(1);
    // The \x01 control byte is dropped on save, while & and < > come back as plain text, so
    // escaping works both ways.
    sheet.Text(2, 1, "p\x01q & <r>");
    sheet.Number(2, 2, 61.25, "##.0");
    book.AddSheet("Other").Number(3, 2, 6123.4, "##,0");

    const auto path = std::filesystem::temp_directory_path() / "amplora_workbook_test.xlsx";
    ASSERT_TRUE(book.Save(path));
    const auto dump = amplora::testing::ReadXlsx(path.string());
    std::filesystem::remove(path);
    ASSERT_EQ(dump.status, 0) << dump.text;
    // The dump gives one line per cell (reference, value, number format, font, weight) and per
    // column width; "Other" never calls SetFont and shows Calibri.
    EXPECT_EQ(dump.text,
              "sheet|Primers List\n"
              "cell|A1|'Name'|General|Courier New|bold\n"
              "cell|B1|'Tm'|General|Courier New|bold\n"
              "cell|A2|'pq & <r>'|General|Courier New|plain\n"
              "cell|B2|61.25|##.0|Courier New|plain\n"
              "width|A|11\n"
              "width|B|9\n"
              "sheet|Other\n"
              "cell|B3|6123.4|##,0|Calibri|plain\n"
              "width|A|9\n"
              "width|B|9\n");
}

// When the save fails, the result's message names both the full path and the missing folder.
TEST(Workbook, SavingToAnUnwritablePlaceNamesThePath) {
    Workbook book;
    book.AddSheet("s").Text(1, 1, "x");
    EXPECT_EQ(book.Save("/nonexistent-dir/out.xlsx").message,
              "cannot write /nonexistent-dir/out.xlsx: the folder /nonexistent-dir does not exist");
}

// Row 0 is refused because rows count from 1; column 16385 is past the last column a sheet allows.
TEST(Workbook, CellsOutsideTheSheetAreRefused) {
    Sheet sheet("s");
    EXPECT_THROW(sheet.Text(0, 1, "x"), std::out_of_range);
    EXPECT_THROW(sheet.Number(1, 16385, 1.0), std::out_of_range);
}

TEST(Workbook, AFailedSaveIsOneMessageOfOursAndTheLibraryStaysQuiet) {
    Workbook book;
    book.AddSheet("s").Text(1, 1, "x");
    const auto messages = std::filesystem::temp_directory_path() / "amplora_workbook_stderr.txt";
    // stderr's descriptor is saved, pointed at a temporary file and restored afterwards, so
    // anything the save prints can be measured.
    const int saved = ::dup(STDERR_FILENO);
    const int file = ::open(messages.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    ::dup2(file, STDERR_FILENO);
    ::close(file);
    // Writes to /dev/full fail for lack of space, so the save fails at the write stage rather than
    // at opening the file.
    const base::WriteResult result = book.Save("/dev/full");
    // Flushes stdio's stderr into the file before the descriptor is restored, so buffered text is
    // counted too.
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    EXPECT_THAT(result.message, ::testing::StartsWith("cannot write /dev/full: "));
    EXPECT_EQ(std::filesystem::file_size(messages), 0u);
    std::filesystem::remove(messages);
}

TEST(Workbook, TheFileIsTheSameOnEveryRunWithSourceDateEpoch) {
    setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    Workbook book;
    book.AddSheet("s").Text(1, 1, "x");
    const auto path = std::filesystem::temp_directory_path() / "amplora_workbook_epoch.xlsx";
    ASSERT_TRUE(book.Save(path));
    // Prints the text after the first "dcterms:created" in docProps/core.xml; the creation time
    // must match the epoch, in UTC ISO form.
    const auto created = amplora::testing::RunCommand(
        amplora::testing::PythonProgram() + " -c \"import sys, zipfile; z = zipfile.ZipFile('" +
        path.string() +
        "'); print(z.read('docProps/core.xml').decode().split('dcterms:created')[1])\"");
    std::filesystem::remove(path);
    ASSERT_EQ(created.status, 0) << created.text;
    EXPECT_THAT(created.text, HasSubstr(">2023-11-14T22:13:20Z<"));
}

}  // namespace
}  // namespace amplora::report
