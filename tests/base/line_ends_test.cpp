/*
 * Tests the conversion of LF, CR and CR LF line ends to CR LF and to output ends, and that the
 * in-place and stream-writing forms match the copying ones.
 */
#include "base/line_ends.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace amplora::base {

TEST(LineEnds, EveryStyleBecomesCrLf) {
    EXPECT_EQ(ToCrLf("a\nb\rc\r\nd"), "a\r\nb\r\nc\r\nd");
    // \r\r\n\n holds three line ends: a lone CR, a CR LF, and a lone LF.
    EXPECT_EQ(ToCrLf("\r\r\n\n"), "\r\n\r\n\r\n");
    EXPECT_EQ(ToCrLf(""), "");
}

TEST(LineEnds, OutputUsesLfUnlessCrLfIsAsked) {
    EXPECT_EQ(ToOutputLineEnds(">seq1 \r\nacgt\r\n", false), ">seq1 \nacgt\n");
    // With crlf true, a text ending in a lone CR also gets CR LF.
    EXPECT_EQ(ToOutputLineEnds("a\nb\r", true), "a\r\nb\r\n");
}

// The in-place and streaming forms give what the copying forms give, for every mix of line
// ends, at the text's ends and in runs.
TEST(LineEnds, InPlaceAndStreamedFormsAgree) {
    const std::vector<std::string> texts = {
        "",
        "abc",
        "\n",
        "\r",
        "\r\n",
        "\n\r",
        "a\nb\nc",
        "a\rb\rc\r",
        "a\r\nb\r\n",
        "\r\n\r\r\n\n\n",
        ">s1\nacgt\r\nac\rgt\n\r",
        std::string(100, 'a') + "\n" + std::string(3, 'c'),
    };
    for (const std::string& text : texts) {
        std::string inPlace = text;
        MakeCrLf(inPlace);
        EXPECT_EQ(inPlace, ToCrLf(text)) << text;
        for (bool crlf : {false, true}) {
            std::ostringstream out;
            WriteOutputLineEnds(out, text, crlf);
            EXPECT_EQ(out.str(), ToOutputLineEnds(text, crlf)) << text;
        }
        // With crlf false no CR survives in any text.
        EXPECT_EQ(ToOutputLineEnds(text, false).find('\r'), std::string::npos) << text;
    }
}

}  // namespace amplora::base
