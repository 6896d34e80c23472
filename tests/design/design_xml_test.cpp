/*
 * Checks the XML export of a design result. The small run is compared with a golden file, and
 * Python's xml.etree must parse the output even when a title holds markup characters and a control
 * byte. A last test checks that a primer of a switched-off list is exported while a dropped primer
 * is not.
 */
#include "design/design_xml.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "base/line_ends.hpp"
#include "design/design_report_fixture.hpp"
#include "support/external_reader.hpp"
#include "support/golden.hpp"

namespace amplora::design {
namespace {

using testing::SmallDesignResult;

std::string XmlText(const DesignResult& result) {
    std::ostringstream out;
    WriteDesignXml(out, result);
    return out.str();
}

TEST(DesignXmlTest, SmallRunMatchesGolden) {
    std::string text = base::ToOutputLineEnds(XmlText(SmallDesignResult()), false);
    EXPECT_EQ(amplora::testing::CompareGolden("design_xml_small.xml", text), "");
}

// Parses the document with the Python standard library's XML parser and prints what a reader
// of the report would look for.
constexpr const char* kXmlSummary = R"(
import sys
import xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
print(root.tag)
for seq in root.findall('sequence'):
    print('sequence', seq.get('id'))
    for p in seq.find('primers').findall('primer'):
        print('primer', p.get('name'), p.get('tm'), p.get('quality'))
    for c in seq.findall('combination'):
        product = c.find('pcr-product')
        print('combination', c.get('id'), [p.get('id') for p in c.findall('primer')],
              [(e.tag, e.text) for e in product])
)";

TEST(DesignXmlTest, ParsesWithARealParser) {
    DesignResult result = SmallDesignResult();
    // The title holds quotes, an ampersand, angle brackets and the byte 0x01. The parsed id gives
    // back the markup characters as written, while the control byte, the trailing space and the
    // CRLF do not appear in it.
    result.Sequences[1].Title = ">\"beta\"&<x>\x01 \r\n";
    const std::string path = amplora::testing::ScratchPath("design.xml");
    std::ofstream(path, std::ios::binary) << XmlText(result);
    amplora::testing::CommandOutput parsed = amplora::testing::RunPython(kXmlSummary, path);
    ASSERT_EQ(parsed.status, 0) << parsed.text;
    // Tm and quality are printed with one decimal, and a value below one has no leading zero (.5).
    // A regular combination carries pcr-length and ta-pcr, an inverse one only ta-ipcr.
    EXPECT_EQ(parsed.text,
              "PCR\n"
              "sequence >alpha\n"
              "primer 1F5_24 60.0 85.0\n"
              "primer 1F40_59 9.5 70.0\n"
              "primer 1R281_300 62.0 90.0\n"
              "combination 1 ['1F5_24', '1R281_300'] [('pcr-length', '296'), ('ta-pcr', "
              "'57.3')]\n"
              "sequence >\"beta\"&<x>\n"
              "primer 2R130_149 58.0 77.0\n"
              "primer 2F150_169 .5 66.0\n"
              "combination 1 ['2R130_149', '2F150_169'] [('ta-ipcr', '40.2')]\n");
}

TEST(DesignXmlTest, ListsPrimersOfSwitchedOffListsButNotDroppedOnes) {
    DesignResult result = SmallDesignResult();
    // An empty sequence marks a dropped primer: 1F40_59 must vanish, while 2R130_149 from sequence
    // 2's switched-off left list is still exported.
    result.Sequences[0].LeftPrimers[1].Sequence.clear();
    std::string text = XmlText(result);
    EXPECT_NE(text.find("<primer name=\"2R130_149\" sequence="), std::string::npos);
    EXPECT_EQ(text.find("1F40_"), std::string::npos);
}

}  // namespace
}  // namespace amplora::design
