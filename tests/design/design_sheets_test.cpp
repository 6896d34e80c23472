/*
 * Builds the primer-list and combination sheets for the small design result, saves the workbook as
 * .xlsx in a scratch path and reads it back through an external reader. The reader dumps each
 * sheet's name and font, then the non-empty rows as cells joined by '|', with None for empty cells
 * and the number format after '@'. The expected rows show Tm(10) as 0.6 × Tm, for example 60.04 ×
 * 0.6 = 36.024. The primer list uses the format ##.0 and the combination sheet ##,0.
 */
#include "design/design_sheets.hpp"

#include <gtest/gtest.h>

#include "design/design_report_fixture.hpp"
#include "support/external_reader.hpp"
#include "support/xlsx_reader.hpp"

namespace amplora::design {
namespace {

TEST(DesignSheetsTest, WorkbookReadsBackWithItsSheetsRowsAndFormats) {
    DesignResult result = testing::SmallDesignResult();
    report::Workbook workbook;
    AddDesignSheets(workbook, result);
    const std::string path = amplora::testing::ScratchPath("design.xlsx");
    // Stops the test before trying to read a file that was not written.
    ASSERT_TRUE(workbook.Save(path));
    const auto dump = amplora::testing::ReadXlsx(path, amplora::testing::XlsxView::Rows);
    ASSERT_EQ(dump.status, 0) << dump.text;
    // Sequence 2's left primer 2R130_149 is missing from the primer list, because its list is
    // switched off, but it still appears in its combination. The regular pair puts its product
    // length (296) and Ta on the left primer's row, while the inverse pair of beta carries only a
    // Ta and no product length.
    EXPECT_EQ(
        dump.text,
        "sheet Primers List Courier New\n"
        "1*: alpha first test <&>|None|None|None|None|None|None|None|None\n"
        "2: Name|Sequence|Position|Length (bp)|Tm|Tm(10)|[CG%]|Molecular Weight "
        "(Dalton)|Primer Quality (0-120)\n"
        "3: 1F5_24|acgtacgtacgtacgtacgt|5|20|60.04@##.0|36.024@##.0|55@##.0|6123.45@###.0|85\n"
        "4: 1F40_59|ggccaattggccaattggcc|40|20|9.5@##.0|5.7@##.0|55@##.0|6123.45@###.0|70\n"
        "6: 1R281_300|ttgcaacgttgcaacgttgc|281|20|61.96@##.0|37.176@##.0|55@##.0|"
        "6123.45@###.0|90\n"
        "8*: beta|None|None|None|None|None|None|None|None\n"
        "9: Name|Sequence|Position|Length (bp)|Tm|Tm(10)|[CG%]|Molecular Weight "
        "(Dalton)|Primer Quality (0-120)\n"
        "11: 2F150_169|gactgactgactgactgact|150|20|0.5@##.0|0.3@##.0|55@##.0|6123.45@###.0|66\n"
        "sheet Primer Combinations Courier New\n"
        "1*: alpha first test <&>|None|None|None|None|None|None|None|None\n"
        "2: Primer's Name|Sequence|Position|Length (bp)|Tm|Tm10|Quality (0-120)|PCR Product "
        "(bp)|Ta PCR \n"
        "3: 1F5_24|acgtacgtacgtacgtacgt|5|20|60.04@##,0|36.024@##,0|85|296|57.25@##,0\n"
        "4: 1R281_300|ttgcaacgttgcaacgttgc|281|20|61.96@##,0|37.176@##,0|90|None|None\n"
        "6*: beta|None|None|None|None|None|None|None|None\n"
        "7: Primer's Name|Sequence|Position|Length (bp)|Tm|Tm10|Quality (0-120)|PCR Product "
        "(bp)|Ta PCR \n"
        "8: 2R130_149|cagtcagtcagtcagtcagt|130|20|58@##,0|34.8@##,0|77|None|40.15@##,0\n"
        "9: 2F150_169|gactgactgactgactgact|150|20|0.5@##,0|0.3@##,0|66|None|None\n"
        "sheet Multiplex Primer-Dimers\n");
}

}  // namespace
}  // namespace amplora::design
