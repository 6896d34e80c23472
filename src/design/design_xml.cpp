/*
 * Serializes a design run as an XML document rooted at PCR, with one sequence element per designed
 * sequence. WriteDesignXml calls the opening, every sequence and then the closing writer, in that
 * order. Each writer wraps the same stream in its own XmlWriter, so an element opened by one call
 * is closed by another, and the three must be called in order. Inside a sequence, primers go out
 * as single attribute lines written straight to the stream. Combinations repeat their two primers
 * as nested elements built from the same value list.
 */
#include "design/design_xml.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "design/primer_names.hpp"
#include "report/number_format.hpp"
#include "report/xml_writer.hpp"

namespace amplora::design {
namespace {

using report::FormatNumber;
using report::XmlEscape;

// The title's first word as stored (so it begins with ">"): everything before its first
// blank or line end.
std::string_view TitleId(std::string_view title) {
    // With no blank or line end, find_first_of gives npos and the whole title is kept.
    return title.substr(0, title.find_first_of(" \r\n"));
}

// The figures of a primer as (tag, value) in the documented order.
struct PrimerValue {
    const char* tag;
    std::string value;
};

// Length is taken from the sequence itself, and Quality is widened to float so it goes through the
// same formatter as the other figures.
std::vector<PrimerValue> PrimerValues(const PrimerCandidate& primer) {
    return {{"sequence", primer.Sequence},
            {"position", std::to_string(primer.Position)},
            {"length", std::to_string(primer.Sequence.size())},
            {"tm", FormatNumber(primer.Tm, "##.0")},
            {"tm10", FormatNumber(primer.Tm10, "##.0")},
            {"cg", FormatNumber(primer.CG, "##.0")},
            {"weight", FormatNumber(primer.MW, "###.0")},
            {"quality", FormatNumber(static_cast<float>(primer.Quality), "###.0")}};
}

void WritePrimerLine(std::ostream& out, const PrimerCandidate& primer) {
    out << "<primer name=\"" << XmlEscape(PrimerName(primer)) << '"';
    for (const PrimerValue& item : PrimerValues(primer)) {
        out << ' ' << item.tag << "=\"" << XmlEscape(item.value) << '"';
    }
    out << " />\r\n";
}

void WritePrimerElement(report::XmlWriter& xml, const PrimerCandidate& primer) {
    xml.Open("primer", "id", PrimerName(primer));
    for (const PrimerValue& item : PrimerValues(primer)) xml.Element(item.tag, item.value);
    xml.Close("primer");
}

void WriteCombination(std::ostream& out, const SequenceDesign& sequence,
                      const Combination& combination) {
    report::XmlWriter xml(out);
    xml.Open("combination", "id", std::to_string(combination.Number));
    // Left and Right are 0-based indices into this sequence's primer lists.
    WritePrimerElement(xml, sequence.LeftPrimers[static_cast<size_t>(combination.Left)]);
    WritePrimerElement(xml, sequence.RightPrimers[static_cast<size_t>(combination.Right)]);
    xml.Open("pcr-product");
    const std::string ta = FormatNumber(combination.Ta, "##.0");
    // An inverse product has no product length, so only its annealing temperature is written.
    if (combination.Inverse) {
        xml.Element("ta-ipcr", ta);
    } else {
        xml.Element("pcr-length", std::to_string(combination.ProductLength));
        xml.Element("ta-pcr", ta);
    }
    // Both elements are closed on one line written straight to the stream.
    out << "</pcr-product></combination>\r\n";
}

}  // namespace

void WriteXmlOpening(std::ostream& out) {
    report::XmlWriter xml(out);
    xml.Declaration();
    xml.Open("PCR");
}

void WriteXmlSequence(std::ostream& out, const SequenceDesign& sequence) {
    report::XmlWriter xml(out);
    xml.Open("sequence", "id", TitleId(sequence.Title));
    xml.Open("primers");
    for (const auto* primers : {&sequence.LeftPrimers, &sequence.RightPrimers}) {
        for (const PrimerCandidate& primer : *primers) {
            // Candidates whose sequence was cleared by group-specific marking are skipped; lefts
            // come out before rights.
            if (!primer.Sequence.empty()) WritePrimerLine(out, primer);
        }
    }
    xml.Close("primers");
    for (const Combination& combination : sequence.Combinations) {
        WriteCombination(out, sequence, combination);
    }
    xml.Close("sequence");
}

void WriteXmlClosing(std::ostream& out) {
    report::XmlWriter(out).Close("PCR");
}

void WriteDesignXml(std::ostream& out, const DesignResult& result) {
    WriteXmlOpening(out);
    for (const SequenceDesign& sequence : result.Sequences) WriteXmlSequence(out, sequence);
    WriteXmlClosing(out);
}

}  // namespace amplora::design
