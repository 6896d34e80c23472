/*
 * Writes one sequence's simple-repeat result into the text report, the XML report and the overview
 * picture. All three walk the four unit-length classes in order, one-base first, and then the
 * advanced low-complexity stretches. The class index selects the heading and, in the picture, the
 * stroke height and colour, so kHeadings, kClassHeights and kClassColors must keep the order of
 * result.classes.
 */
#include "repeats/simple_repeats_report.hpp"

#include <string>

#include "report/number_format.hpp"
#include "report/xml_writer.hpp"

namespace amplora::repeats {
namespace {

constexpr const char* kRule = "---------------------------------";
// The text, spelling included, is printed as it stands in both the text report and the XML titles.
constexpr const char* kHeadings[] = {
    "Simple Reapeats (one-bases):",
    "Simple Reapeats (two-bases):",
    "Simple Reapeats (three-bases):",
    "Simple Reapeats (four-bases):",
};

// Heights and colours of the class strokes in the overview, and the advanced stretches'.
constexpr int32_t kClassHeights[] = {400, 800, 1400, 1900};
constexpr PictureColor kClassColors[] = {
    {255, 0, 0}, {144, 238, 144}, {173, 216, 230}, {255, 128, 128}};
constexpr int32_t kStretchHeight = 1900;
constexpr PictureColor kStretchColor{0, 160, 0};
constexpr int32_t kStrokeThickness = 60;

void WriteStretch(report::LinePrinter& p, const ComplexityStretch& stretch) {
    // Start, letters and end go into consecutive zones; for the last window the end shows 18, not
    // a sequence position.
    p.Number(stretch.start).Zone().Text(stretch.letters).Zone().Number(stretch.end).EndLine();
}

}  // namespace

void WriteSimpleRepeatsText(report::LinePrinter& p, const SimpleRepeatResult& result) {
    for (size_t c = 0; c < result.classes.size(); ++c) {
        // A class without hits prints neither a rule nor a heading.
        if (result.classes[c].empty()) continue;
        p.Line(kRule).Line(kHeadings[c]);
        for (const auto& hit : result.classes[c]) {
            p.Text(hit.Label()).Zone().Number(hit.position).EndLine();
        }
    }
    if (result.advanced) {
        // The advanced heading is printed whenever that search ran, even if it found no stretch.
        p.EndLine().Line(kRule).Line("Advanced Simple Reapeats :").EndLine();
        for (const auto& stretch : result.stretches) WriteStretch(p, stretch);
        if (result.lastWindow) WriteStretch(p, *result.lastWindow);
    }
    // The time line is always written, even when no class and no advanced search produced output.
    p.EndLine().Line(report::FormatNumber(result.seconds, "##0.###") + "sec").EndLine();
}

void WriteSimpleRepeatsXml(std::ostream& out, const SimpleRepeatResult& result) {
    report::XmlWriter x(out);
    for (size_t c = 0; c < result.classes.size(); ++c) {
        if (result.classes[c].empty()) continue;
        std::string heading = kHeadings[c];
        // Drops the heading's trailing ':', giving for example "Simple Reapeats (two-bases)".
        heading.pop_back();
        x.Element("title", heading);
        for (const auto& hit : result.classes[c]) {
            x.Open("repeat");
            x.Element("sequence", hit.Label());
            x.Element("position", std::to_string(hit.position));
            x.Close("repeat");
        }
    }
    // The last window goes only into the text report; it appears neither here nor in the picture.
    for (const auto& stretch : result.stretches) {
        x.Open("repeat");
        x.Element("sequence", stretch.letters);
        // The position is written as "start-end", unlike a hit's single start position.
        x.Element("position", std::to_string(stretch.start) + "-" + std::to_string(stretch.end));
        x.Close("repeat");
    }
}

void DrawSimpleRepeats(OverviewPicture& picture, const SimpleRepeatResult& result) {
    for (size_t c = 0; c < result.classes.size(); ++c) {
        for (const auto& hit : result.classes[c]) {
            // A hit is drawn from its first to its last letter: (at)9 at position 100 spans
            // 100..117 at the height of its class.
            picture.MarkStretch(hit.position, hit.End(), kClassHeights[c], kClassColors[c],
                                kStrokeThickness);
        }
    }
    for (const auto& stretch : result.stretches) {
        picture.MarkStretch(stretch.start, stretch.end, kStretchHeight, kStretchColor,
                            kStrokeThickness);
    }
}

}  // namespace amplora::repeats
