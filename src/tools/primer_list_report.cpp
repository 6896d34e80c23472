/*
 * Builds three outputs from one PrimerListResult: a text report through LinePrinter, an XML
 * document through XmlWriter, and a workbook sheet. Primer indexes stored in dimer blocks,
 * findings and property blocks are 1-based, so every lookup into result.primers subtracts one. The
 * text report prints the dimer section first and the property blocks after it. The dimer section's
 * layout depends on the combination mode. The XML and sheet writers each emit one entry per
 * property block, in the order of result.properties.
 */
#include "tools/primer_list_report.hpp"

#include <fmt/format.h>

#include <charconv>
#include <string>

#include "report/line_printer.hpp"
#include "report/number_format.hpp"
#include "report/stamp.hpp"
#include "report/xml_writer.hpp"

namespace amplora::tools {
namespace {

using report::FormatNumber;
using report::LinePrinter;

// Labels for the per-model Tm lines, matched to modelTm by index; each label is padded so the
// temperatures line up in one column.
constexpr const char* kModelLabels[8] = {
    "Alawi      NN Tm=", "Unified    NN Tm=", "Breslauer  NN Tm=", "Sugimoto   NN Tm=",
    "SantaLucia NN Tm=", "Empirical     Tm=", "Basic         Tm=", "Average       Tm=",
};

bool IsAllPairs(const PrimerListResult& r) {
    return r.mode == CombinationMode::AllPairs;
}

// Each record takes five lines: a blank line, the top, pair and bottom lines, and a closing blank.
// All-pairs mode adds one more blank line after every record.
void PictogramBlock(LinePrinter& p, const DimerFinding& finding, bool allPairs) {
    for (const auto& record : finding.records) {
        p.EndLine().Line(record.TopLine).Line(record.PairLine).Line(record.BottomLine).EndLine();
        if (allPairs) p.EndLine();
    }
}

// Two leading blank lines in all-pairs mode and one otherwise, then a 70-character rule, the
// heading text, the title and the 5' sequence.
void PrimerHeading(LinePrinter& p, const ListedPrimer& primer, bool allPairs) {
    p.EndLine();
    if (allPairs) p.EndLine();
    p.Line(std::string(70, '_'));
    p.Text("                 Test for Primer: ");
    p.StoredLine(primer.Title);
    p.Text("5'-").Line(primer.sequence);
}

// A finding whose partner equals the block's own primer is a self-dimer. Outside forward/reverse
// mode it gets no "Dimer with primer" header, so its pictograms follow the primer heading
// directly.
void DimerSection(LinePrinter& p, const PrimerListResult& r) {
    const bool allPairs = IsAllPairs(r);
    for (const auto& block : r.dimers) {
        PrimerHeading(p, r.primers[block.primer - 1], allPairs);
        for (const auto& finding : block.findings) {
            const ListedPrimer& partner = r.primers[finding.partner - 1];
            // Forward/reverse mode shows the partner's title and its sequence. All-pairs mode
            // shows only the title. The other modes put a blank line first and write the label
            // with no space after the colon.
            if (r.mode == CombinationMode::ForwardReverse) {
                p.Text("Dimer with primer: ");
                p.StoredLine(partner.Title);
                p.Text("5'-").Line(partner.sequence);
            } else if (allPairs) {
                if (finding.partner != block.primer) {
                    p.Text("Dimer with primer: ");
                    p.StoredLine(partner.Title);
                }
            } else {
                p.EndLine();
                if (finding.partner != block.primer) {
                    p.Text("Dimer with primer:");
                    p.StoredLine(partner.Title);
                }
            }
            PictogramBlock(p, finding, allPairs);
        }
    }
}

// One decimal followed by the degree label, e.g. 61.25 becomes "61.3" plus the label.
std::string Temperature(float value) {
    return FormatNumber(value, "##.0") + report::kDegreeLabel;
}

void PropertyBlock(LinePrinter& p, const PrimerListResult& r, const PrimerProperties& props) {
    const ListedPrimer& primer = r.primers[props.primer - 1];
    p.StoredLine(primer.Title);
    p.Text(" 5'-").Line(primer.sequence);
    p.Text("Tm=").Text(Temperature(props.tm));
    p.Text(" Tm10=").Text(Temperature(props.tm10));
    p.Text(" CG%=").Text(FormatNumber(props.cg, "##.0"));
    p.Text(" MW=").Text(FormatNumber(props.weight, "###.0"));
    p.Text(" D  ").Text(std::to_string(props.length));
    p.Text("bp:  PCR efficiency (quality)=").Text(std::to_string(props.quality)).EndLine();
    // allTmShow is part of the loop condition, so no model lines are written when it is off.
    for (size_t model = 0; r.allTmShow && model < props.modelTm.size(); ++model) {
        p.Text(kModelLabels[model]).Line(Temperature(props.modelTm[model]));
    }
    // The blank line separates one primer's block from the next.
    p.EndLine();
}

// A single-precision value as the double its 7-digit text reads as (61.2f as 61.2, not
// 61.200000762939453), so spreadsheet cells hold the figures the text report shows.
double SingleValue(float value) {
    // "{:.7g}" keeps seven significant digits, which is as many as a float holds reliably.
    const std::string text = fmt::format("{:.7g}", value);
    // Starting from the widened float means a failed parse leaves that value in place rather than
    // garbage.
    double parsed = value;
    std::from_chars(text.data(), text.data() + text.size(), parsed);
    return parsed;
}

}  // namespace

// Order of the output: stamp, title, a blank line, the dimer section, three blank lines, then the
// property blocks.
void WritePrimerListReport(std::ostream& out, const PrimerListResult& result) {
    LinePrinter p(out);
    p.Line(report::DateTimeStamp()).Line(report::ProgramTitle()).EndLine();
    DimerSection(p, result);
    p.EndLine().EndLine().EndLine();
    for (const auto& props : result.properties) PropertyBlock(p, result, props);
}

void WritePrimerListXml(std::ostream& out, const PrimerListResult& result) {
    report::XmlWriter x(out);
    x.Declaration();
    // The primer element's id attribute is the primer's name, not its index.
    x.Open("primers_list", "id", "1");
    for (const auto& props : result.properties) {
        x.Open("primer", "id", props.name);
        x.Element("sequence", result.primers[props.primer - 1].sequence);
        x.Element("length", std::to_string(props.length));
        x.Element("tm", FormatNumber(props.tm, "##.0"));
        x.Element("tm10", FormatNumber(props.tm10, "##.0"));
        x.Element("cg", FormatNumber(props.cg, "##.0"));
        x.Element("weight", FormatNumber(props.weight, "###.0"));
        // The integer quality is cast to float so it can go through the same FormatNumber call;
        // "###" prints it without decimals.
        x.Element("quality", FormatNumber(static_cast<float>(props.quality), "###"));
        x.Close("primer");
    }
    x.Close("primers_list");
}

void AddPrimerListSheet(report::Workbook& book, const PrimerListResult& result) {
    report::Sheet& sheet = book.AddSheet("Primers List");
    sheet.SetFont("Courier New");
    const char* titles[] = {"Name",
                            "Sequence",
                            "Length (bp)",
                            "Tm",
                            "Tm10",
                            "[CG%]",
                            "Molecular Weight (Dalton)",
                            "Primer Quality (0-140)"};
    // Titles fill row 1, columns 1 through 8, so data rows start at row 2.
    for (int column = 1; column <= 8; ++column) sheet.Text(1, column, titles[column - 1]);
    int row = 1;
    for (const auto& props : result.properties) {
        ++row;
        sheet.Text(row, 1, props.name);
        sheet.Text(row, 2, result.primers[props.primer - 1].sequence);
        sheet.Number(row, 3, props.length);
        sheet.Number(row, 4, SingleValue(props.tm), "##,0");
        sheet.Number(row, 5, SingleValue(props.tm10), "##,0");
        sheet.Number(row, 6, SingleValue(props.cg), "##,0");
        // Weight skips SingleValue because PropertiesOf has already rounded it to a whole number,
        // and a whole float widens to double exactly.
        sheet.Number(row, 7, props.weight, "##,0");
        sheet.Number(row, 8, props.quality, "###");
    }
}

}  // namespace amplora::tools
