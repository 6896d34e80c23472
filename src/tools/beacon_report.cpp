/*
 * Renders a BeaconResult as a text report through LinePrinter and as an XML document through
 * XmlWriter. The text report shows designed beacons only when BeaconRun is set and native beacons
 * only when LoopSearch is set. It reads these switches and BeconDimer from the corrected
 * parameters stored in the result, not from the records.
 */
#include "tools/beacon_report.hpp"

#include <string>

#include "report/line_printer.hpp"
#include "report/number_format.hpp"
#include "report/stamp.hpp"
#include "report/xml_writer.hpp"

namespace amplora::tools {
namespace {

using report::FormatNumber;
using report::LinePrinter;

// The 86-dash rule that opens and closes the native beacon section.
const std::string kNativeRule(86, '-');

std::string Temperature(float value) {
    return FormatNumber(value, "##.0") + report::kDegreeLabel;
}

void Pictogram(LinePrinter& p, const std::array<std::string, 3>& lines) {
    for (const std::string& line : lines) p.Line(line);
}

void BeaconBlock(LinePrinter& p, const BeaconRecord& b, bool selfDimer) {
    p.Text(b.name).Text(" Probe_Tm=").Text(FormatNumber(b.probeTm, "##.0"));
    p.Text(" MB_Tm=").Text(FormatNumber(b.beaconTm, "##.0"));
    p.Text(" MB_CG%=").Text(FormatNumber(b.cg, "##.0"));
    p.Number(b.sequence.size()).Text("bp");
    p.Text(" Quality=").Line(FormatNumber(static_cast<float>(b.quality), "###.0"));
    p.Line(b.sequence).EndLine();
    // Without BeconDimer the pictogram lines are skipped, leaving the block as the figures line,
    // the sequence and one empty line.
    if (!selfDimer) return;
    Pictogram(p, b.pictogram);
    p.EndLine();
}

void NativeSection(LinePrinter& p, const SequenceBeacons& s, bool selfDimer) {
    p.Line(kNativeRule).Line("           Native Molecular Beacon Design Results");
    for (const NativeBeacon& b : s.natives) {
        p.Text(b.name).Text(" MB_Tm=").Text(Temperature(b.tm));
        p.Number(b.sequence.size()).Text("bp");
        p.Text(" Quality=").Text(FormatNumber(static_cast<float>(b.quality), "###.0"));
        p.Text(" 5'-").Line(b.sequence);
        if (selfDimer) {
            Pictogram(p, b.pictogram);
            // A pictogram Tm below 10 °C is not printed.
            if (b.pictogramTm >= 10) p.Text("Tm=").Line(FormatNumber(b.pictogramTm, "##.0"));
        }
        p.EndLine();
    }
    p.Text("Native molecular beacon was finding =").Number(s.natives.size()).EndLine();
    p.Line(kNativeRule).EndLine().EndLine();
}

// The title's first word without ">".
std::string SequenceId(const std::string& title) {
    // Skips leading '>' and blanks, then stops at the first blank, tab or line end: ">abc def"
    // gives "abc", and an empty or all-'>' title gives an empty id.
    const size_t first = title.find_first_not_of("> ");
    if (first == std::string::npos) return {};
    const size_t end = title.find_first_of(" \t\r\n", first);
    return title.substr(first, end == std::string::npos ? std::string::npos : end - first);
}

}  // namespace

void WriteBeaconReport(std::ostream& out, const BeaconResult& result) {
    LinePrinter p(out);
    const BeaconParameters& v = result.parameters;
    p.Line(report::ProgramTitle()).Line(report::DateTimeStamp()).EndLine();
    p.Line("              Molecular Beacon Design Results");
    for (const SequenceBeacons& s : result.sequences) {
        p.EndLine();
        p.StoredLine(s.Title);
        p.EndLine();
        if (v.BeaconRun) {
            for (const BeaconRecord& b : s.beacons) BeaconBlock(p, b, v.BeconDimer);
            p.Number(s.beacons.size()).Line("beacons");
        }
        if (v.LoopSearch) NativeSection(p, s, v.BeconDimer);
    }
}

void WriteBeaconXml(std::ostream& out, const BeaconResult& result) {
    report::XmlWriter x(out);
    x.Declaration();
    x.Open("Molecular_Beacon_Design");
    for (const SequenceBeacons& s : result.sequences) {
        x.Open("sequence", "id", SequenceId(s.Title));
        x.Open("beacons");
        for (const BeaconRecord& b : s.beacons) {
            // Beacon elements go straight to the stream, between the writer's open and close tags
            // for beacons, each ending in CR LF; the name and sequence are escaped, the numbers
            // are not.
            out << "<beacon name=\"" << report::XmlEscape(b.name) << "\" sequence=\""
                << report::XmlEscape(b.sequence) << "\" length=\"" << b.sequence.size()
                << "\" tm=\"" << FormatNumber(b.beaconTm, "##.0") << "\" cg=\""
                << FormatNumber(b.cg, "##.0") << "\" quality=\""
                << FormatNumber(static_cast<float>(b.quality), "###.0") << "\" />\r\n";
        }
        x.Close("beacons");
        x.Close("sequence");
    }
    x.Close("Molecular_Beacon_Design");
}

}  // namespace amplora::tools
