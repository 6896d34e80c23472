/*
 * Checks XmlEscape's per-character rules and XmlWriter's output, which is handed to xmllint, a
 * real parser, for validation and reading back.
 */
#include "report/xml_writer.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace amplora::report {
namespace {

TEST(XmlEscape, EscapesMarkupAndDropsControlCharacters) {
    // Tab, CR and LF survive; other bytes below 0x20 are dropped, the NUL included, which is why
    // that input is built with an explicit length of 7. Bytes that do not form valid UTF-8 are
    // re-encoded one by one as Latin-1 characters.
    const std::pair<std::string, std::string> cases[] = {
        {"a&b<c>d\"e", "a&amp;b&lt;c&gt;d&quot;e"},
        {"tab\tcr\rlf\n", "tab\tcr\rlf\n"},
        {std::string("x\x01y\x1Fz\0w", 7), "xyzw"},
        {"45\xC2\xB0"
         "C \xC2\xB5mol",
         "45\xC2\xB0"
         "C \xC2\xB5mol"},                 // valid UTF-8 kept
        {"M\xFCller", "M\xC3\xBCller"},    // Latin-1 byte re-encoded
        {"\xE2\x82", "\xC3\xA2\xC2\x82"},  // cut sequence re-encoded
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(XmlEscape(input), expected) << input;
}

// Runs a shell command and returns its standard output.
std::string Capture(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return output;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    pclose(pipe);
    // xmllint ends its output with a newline, so one trailing newline is removed before the
    // comparison.
    if (!output.empty() && output.back() == '\n') output.pop_back();
    return output;
}

TEST(XmlWriter, WritesALineLayoutThatARealParserReads) {
    if (std::system("xmllint --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xmllint";
    std::ostringstream out;
    XmlWriter x(out);
    x.Declaration();
    x.Open("primers_list", "id", "1");
    x.Open("primer", "id", "p<1>&\"q\"");
    x.Element("sequence", "acgt & <tail>\x02");
    x.Close("primer");
    x.Close("primers_list");
    // The first 46 characters are the declaration and the root's start tag, each ending in CRLF.
    EXPECT_EQ(out.str().substr(0, 46), "<?xml version=\"1.0\"?>\r\n<primers_list id=\"1\">\r\n");

    const auto path = std::filesystem::temp_directory_path() / "amplora_xml_writer_test.xml";
    // Binary mode keeps the CRLFs exactly as written.
    std::ofstream(path, std::ios::binary) << out.str();
    const std::string file = path.string();
    EXPECT_EQ(Capture("xmllint --noout '" + file + "' 2>&1"), "");
    // The XPath values must equal the raw inputs, so the escaped markup decodes back; the \x02 in
    // the sequence is gone.
    EXPECT_EQ(Capture("xmllint --xpath 'string(//primer/@id)' '" + file + "'"), "p<1>&\"q\"");
    EXPECT_EQ(Capture("xmllint --xpath 'string(//sequence)' '" + file + "'"), "acgt & <tail>");
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace amplora::report
