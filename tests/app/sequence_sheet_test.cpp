/*
 * Tests that WriteSequenceSheet writes one spreadsheet row per sequence record and refuses paths
 * it cannot write. SheetRows reads the written workbook back through ReadXlsx and flattens the
 * first sheet into lines of name, length, count of sequence cells and joined sequence cells, so
 * each test compares one string. The fixture gives each process its own file name in the temp
 * folder and removes the file after each test.
 */
#include "app/sequence_sheet.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/xlsx_reader.hpp"

namespace amplora::app {
namespace {

// A cell value as dump_xlsx.py prints it, without the quotes of a text.
std::string Unquoted(const std::string& value) {
    // A value shorter than two characters, or one not starting with a quote, is returned as it is;
    // 'ab' gives ab.
    const bool quoted = value.size() >= 2 && (value.front() == '\'' || value.front() == '"');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// Each row of the first sheet as name|length|the number of sequence cells|the sequence cells
// joined, after the sheet's name.
std::string SheetRows(const std::string& path) {
    const auto read = amplora::testing::ReadXlsx(path);
    EXPECT_EQ(read.status, 0) << read.text;
    std::string sheet;
    std::map<int, std::vector<std::string>> rows;  // cells in column order
    std::istringstream lines(read.text);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("sheet|")) {
            // Only the first sheet is read: a second sheet line ends the loop.
            if (!sheet.empty()) break;
            sheet = line.substr(6);
        } else if (line.starts_with("cell|")) {
            // For a line cell|B3|text|..., value is the index just after the second bar, and the
            // coordinate is the text between the first two bars, B3, whose digits give row 3.
            const size_t value = line.find('|', 5) + 1;
            const std::string coordinate = line.substr(5, value - 6);
            const int row = std::stoi(coordinate.substr(coordinate.find_first_of("0123456789")));
            rows[row].push_back(Unquoted(line.substr(value, line.find('|', value) - value)));
        }
    }
    std::string text = sheet + "\n";
    for (const auto& [row, cells] : rows) {
        // Each row needs at least the name and length cells; the count leaves those two out, so a
        // row with no sequence shows 0.
        text += cells[0] + "|" + cells[1] + "|" + std::to_string(cells.size() - 2) + "|";
        for (size_t i = 2; i < cells.size(); ++i) text += cells[i];
        text += "\n";
    }
    return text;
}

class SequenceSheetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        path_ = (std::filesystem::temp_directory_path() /
                 ("amplora_sheet_" + std::to_string(getpid()) + ".xlsx"))
                    .string();
    }
    void TearDown() override { std::filesystem::remove(path_); }
    std::string path_;
};

TEST_F(SequenceSheetTest, OneRowPerRecordAndLongSequencesGoOnInTheNextCells) {
    std::string longDna;
    // Mixing i with i/3 keeps the 100000 bases from being a plain repeating acgt cycle.
    for (int i = 0; i < 100000; ++i) longDna += "acgt"[(i * 7 + i / 3) % 4];
    seq::SequenceTable table;
    table.Append({">first one \r\n", "acgt", "mkv"});
    table.Append({">long \r\n", longDna, ""});
    table.Append({">empty \r\n", "", ""});
    base::NullProgress progress;
    WriteSequenceSheet(table, seq::MoleculeType::DnaRna, path_, progress);
    // The long sequence is split over 4 cells that join back to the whole, and the title loses its
    // >, trailing blank and CR LF.
    EXPECT_EQ(SheetRows(path_),
              "Sequences\n"
              "first one|4|1|acgt\n"
              "long|100000|4|" +
                  longDna +
                  "\n"
                  "empty|0|0|\n");
    WriteSequenceSheet(table, seq::MoleculeType::Protein, path_, progress);
    // In protein mode each row takes the protein field, so the long DNA row and the empty row both
    // show length 0.
    EXPECT_EQ(SheetRows(path_), "Sequences\nfirst one|3|1|mkv\nlong|0|0|\nempty|0|0|\n");
}

TEST_F(SequenceSheetTest, AnUnwritablePathFailsAtOnceAndLeavesNothing) {
    base::NullProgress progress;
    const std::string folder = std::filesystem::temp_directory_path().string();
    // A folder as the path throws before anything is written.
    EXPECT_THROW(
        WriteSequenceSheet(seq::SequenceTable(), seq::MoleculeType::DnaRna, folder, progress),
        std::runtime_error);
    EXPECT_THROW(WriteSequenceSheet(seq::SequenceTable(), seq::MoleculeType::DnaRna,
                                    folder + "/no/such/x.xlsx", progress),
                 std::runtime_error);
    // The failed write creates none of the missing parent folders.
    EXPECT_FALSE(std::filesystem::exists(folder + "/no"));
}

}  // namespace
}  // namespace amplora::app
