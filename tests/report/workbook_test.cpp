#include "report/workbook.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "support/xlsx_reader.hpp"

namespace amplora::report {
namespace {

using ::testing::HasSubstr;

TEST(Workbook, SheetNamesAreMadeValidAndUnique) {
    Workbook book;
    const std::pair<const char*, const char*> cases[] = {
        {"Primers List", "Primers List"},
        {"primers list", "primers list (2)"},  // names compare without case
        {"a/b:c*d?[e]\\", "a_b_c_d__e__"},
        {"", "Sheet"},
        {"'quoted'", "_quoted_"},
        {"a name that is far longer than thirty-one characters", "a name that is far longer than "},
        {"a name that is far longer than thirty-one characters", "a name that is far longer t (2)"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(book.AddSheet(name).Name(), expected);
}

TEST(Workbook, ColumnsAreWideEnoughForWhatTheyShow) {
    Workbook book;
    Sheet& sheet = book.AddSheet("s");
    sheet.Text(1, 1, "Molecular Weight (Dalton)");  // 25 characters
    sheet.Number(2, 1, 6123.4, "##,0");
    sheet.Number(1, 3, 1234567.0, "##,0");  // "1,234,567"
    EXPECT_THAT(sheet.ColumnWidths(), ::testing::ElementsAre(27.0, 8.43, 11.0));
}

TEST(Workbook, WritesCellsFormatsAndFontsThatASpreadsheetReads) {
    Workbook book;
    Sheet& sheet = book.AddSheet("Primers List");
    sheet.SetFont("Courier New");
    sheet.Text(1, 1, "Name");
    sheet.Text(1, 2, "Tm");
    sheet.BoldRow(1);
    sheet.Text(2, 1, "p\x01q & <r>");
    sheet.Number(2, 2, 61.25, "##.0");
    book.AddSheet("Other").Number(3, 2, 6123.4, "##,0");

    const auto path = std::filesystem::temp_directory_path() / "amplora_workbook_test.xlsx";
    ASSERT_TRUE(book.Save(path));
    const auto dump = amplora::testing::ReadXlsx(path.string());
    std::filesystem::remove(path);
    ASSERT_EQ(dump.status, 0) << dump.text;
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

TEST(Workbook, SavingToAnUnwritablePlaceNamesThePath) {
    Workbook book;
    book.AddSheet("s").Text(1, 1, "x");
    EXPECT_EQ(book.Save("/nonexistent-dir/out.xlsx").message,
              "cannot write /nonexistent-dir/out.xlsx: the folder /nonexistent-dir does not exist");
}

TEST(Workbook, CellsOutsideTheSheetAreRefused) {
    Sheet sheet("s");
    EXPECT_THROW(sheet.Text(0, 1, "x"), std::out_of_range);
    EXPECT_THROW(sheet.Number(1, 16385, 1.0), std::out_of_range);
}

}  // namespace
}  // namespace amplora::report
