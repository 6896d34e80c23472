#include "app/sequence_sheet.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "report/xlsx_dump.hpp"

namespace amplora::app {
namespace {

// Each row of the first sheet as name|length|the sequence cells joined, and the number of
// sequence cells.
std::string SheetRows(const std::string& path) {
    const std::string script =
        "import sys, openpyxl\n"
        "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
        "print(ws.title)\n"
        "for row in ws.iter_rows(values_only=True):\n"
        "    cells = [c for c in row[2:] if c is not None]\n"
        "    print(f'{row[0]}|{row[1]}|{len(cells)}|' + ''.join(cells))\n";
    return report::testing::CaptureCommand("/usr/bin/python3 -c \"" + script + "\" '" + path + "'");
}

class SequenceSheetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (report::testing::CaptureCommand("/usr/bin/python3 -c 'import openpyxl' 2>&1 && echo ok")
                .find("ok") == std::string::npos) {
            GTEST_SKIP() << "python3-openpyxl is not installed";
        }
        path_ = (std::filesystem::temp_directory_path() /
                 ("amplora_sheet_" + std::to_string(getpid()) + ".xlsx"))
                    .string();
    }
    void TearDown() override { std::filesystem::remove(path_); }
    std::string path_;
};

TEST_F(SequenceSheetTest, OneRowPerRecordAndLongSequencesGoOnInTheNextCells) {
    std::string longDna;
    for (int i = 0; i < 100000; ++i) longDna += "acgt"[(i * 7 + i / 3) % 4];
    seq::SequenceTable table;
    table.Append({">first one \r\n", "acgt", "mkv"});
    table.Append({">long \r\n", longDna, ""});
    table.Append({">empty \r\n", "", ""});
    base::NullProgress progress;
    WriteSequenceSheet(table, seq::MoleculeType::DnaRna, path_, progress);
    EXPECT_EQ(SheetRows(path_),
              "Sequences\n"
              "first one|4|1|acgt\n"
              "long|100000|4|" +
                  longDna +
                  "\n"
                  "empty|0|0|\n");
    WriteSequenceSheet(table, seq::MoleculeType::Protein, path_, progress);
    EXPECT_EQ(SheetRows(path_), "Sequences\nfirst one|3|1|mkv\nlong|0|0|\nempty|0|0|\n");
}

TEST_F(SequenceSheetTest, AnUnwritablePathFailsAtOnceAndLeavesNothing) {
    base::NullProgress progress;
    const std::string folder = std::filesystem::temp_directory_path().string();
    EXPECT_THROW(
        WriteSequenceSheet(seq::SequenceTable(), seq::MoleculeType::DnaRna, folder, progress),
        std::runtime_error);
    EXPECT_THROW(WriteSequenceSheet(seq::SequenceTable(), seq::MoleculeType::DnaRna,
                                    folder + "/no/such/x.xlsx", progress),
                 std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(folder + "/no"));
}

}  // namespace
}  // namespace amplora::app
