/*
 * Checks the text layout of LinePrinter, whose cursor splits each line into print zones 14 columns
 * wide, starting at columns 1, 15, 29 and so on. Text, Number, Line and StoredLine write items,
 * and Zone pads with blanks to a zone start. Every case builds its output through the Print helper
 * and compares the exact bytes, so the padding and line ends are checked too.
 */
#include "report/line_printer.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

namespace amplora::report {
namespace {

// Runs one builder against a printer on a fresh string stream, so no column state carries over
// from one case to the next.
std::string Print(const std::function<void(LinePrinter&)>& build) {
    std::ostringstream out;
    LinePrinter p(out);
    build(p);
    return out.str();
}

struct Case {
    const char* what;
    std::function<void(LinePrinter&)> build;
    std::string expected;
};

// Zone always moves to the next zone start strictly after the cursor. "ab" leaves it at column 3,
// so 12 blanks reach 15. Fourteen letters leave it at 15, so the next start is 29. Twenty letters
// leave it at 21, so 8 blanks reach 29.
TEST(LinePrinter, FormattedPrintRule) {
    const std::string zone(14, ' ');
    const Case cases[] = {
        {"comma at line start moves to column 15",
         [](LinePrinter& p) { p.Zone().Text("x").EndLine(); }, zone + "x\r\n"},
        {"short item padded to its zone's end",
         [](LinePrinter& p) { p.Text("ab").Zone().Text("c"); }, "ab" + std::string(12, ' ') + "c"},
        {"item ending at column 14 is followed by a whole blank zone",
         [](LinePrinter& p) { p.Text(std::string(14, 'a')).Zone().Text("b"); },
         std::string(14, 'a') + zone + "b"},
        {"item ending at column 13 goes on to column 15",
         [](LinePrinter& p) { p.Text(std::string(13, 'a')).Zone().Text("b"); },
         std::string(13, 'a') + " b"},
        {"empty item at column 15 goes on to column 29",
         [](LinePrinter& p) { p.Zone().Text("").Zone().Text("z"); }, zone + zone + "z"},
        {"long item pushes to the following free zone",
         [](LinePrinter& p) { p.Text(std::string(20, 'a')).Zone().Text("b"); },
         std::string(20, 'a') + std::string(8, ' ') + "b"},
        {"numbers get a sign place and a trailing blank",
         [](LinePrinter& p) { p.Text("Total:").Number(240).Text("bp").Number(-3); },
         "Total: 240 bp-3 "},
        {"single numbers drop trailing zeros and the leading zero",
         [](LinePrinter& p) { p.Number(0.5f).Number(61.25f).Number(-2.0f); }, " .5  61.25 -2 "},
        {"degree sign counts as one column",
         [](LinePrinter& p) {
             // The degree sign takes two bytes but one column, so "60°C" ends at column 5 and 10
             // blanks reach column 15.
             p.Text(
                  "60\xC2\xB0"
                  "C")
                 .Zone()
                 .Text("x");
         },
         "60\xC2\xB0"
         "C" +
             std::string(10, ' ') + "x"},
        {"a line end inside the text starts a new line",
         [](LinePrinter& p) { p.Text(">p1 \r\nab").Zone().Text("c"); },
         ">p1 \r\nab" + std::string(12, ' ') + "c"},
        {"a new line starts at column 1 again",
         [](LinePrinter& p) { p.Line("abc").Zone().Text("y"); }, "abc\r\n" + zone + "y"},
        {"a stored title keeps its own line end, one without gets one",
         [](LinePrinter& p) { p.StoredLine(">p1 \r\n").StoredLine(">p2").StoredLine(""); },
         ">p1 \r\n>p2\r\n\r\n"},
    };
    // The case's description is streamed onto a failure so the failing rule can be told apart.
    for (const auto& c : cases) EXPECT_EQ(Print(c.build), c.expected) << c.what;
}

}  // namespace
}  // namespace amplora::report
