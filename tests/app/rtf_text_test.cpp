#include "app/rtf_text.hpp"

#include <gtest/gtest.h>

namespace amplora::app {

// A document as a word processor saves it: header tables, a style group, formatting words
// around the text, paragraphs ended by \par.
constexpr std::string_view kWordPadFasta =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat{\\fonttbl{\\f0\\fnil\\fcharset0 Courier "
    "New;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
    "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
    "\\pard\\f0\\fs20\\lang1033 >seq1 -op=false\\par\r\n"
    "acgt{\\b\\cf1 ACGT}ac\r\ngt\\par\r\n"
    "}\r\n";

TEST(RtfText, WordProcessorDocumentGivesItsPlainText) {
    EXPECT_EQ(RtfToText(kWordPadFasta), ">seq1 -op=false\nacgtACGTacgt\n");
}

TEST(RtfText, ControlSymbolsAndCharacters) {
    struct Case {
        std::string_view rtf;
        std::string_view text;
    };
    const Case cases[] = {
        {"{\\rtf1 a\\{b\\}c\\\\d}", "a{b}c\\d"},                     // escaped braces and backslash
        {"{\\rtf1 x\\tab y\\line z}", "x\ty\nz"},                    // tab and line break
        {"{\\rtf1 caf\\'e9 \\'80}", "caf\xC3\xA9 \xE2\x82\xAC"},     // Windows-1252 bytes
        {"{\\rtf1\\uc1 \\u945?\\u-3913?}", "\xCE\xB1\xEF\x82\xB7"},  // \uN, negative N
        {"{\\rtf1\\uc2 \\u945\\'3f\\'3fz}", "\xCE\xB1z"},            // two stand-ins skipped
        {"{\\rtf1 a\\~b\\-c\\_d}", "a bc-d"},                        // special symbols
        {"{\\rtf1 {\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}}}", "link"},
        {"{\\rtf1 {\\*\\unknowndest hidden}shown}", "shown"},  // unknown \* group
        {"{\\rtf1 one\\\r\ntwo}", "one\ntwo"},                 // backslash before line end
        {"{\\rtf1 a\\par12}", "a\n"},                          // a parameter is not text
        {"{\\rtf1 a\\par 12}", "a\n12"},                       // the blank ends the word
    };
    for (const auto& c : cases) EXPECT_EQ(RtfToText(c.rtf), c.text) << c.rtf;
}

TEST(RtfText, DamagedDocumentsDoNotStopTheReader) {
    EXPECT_EQ(RtfToText("{\\rtf1 acgt}}}tt"), "acgttt");   // extra closing braces
    EXPECT_EQ(RtfToText("{\\rtf1 {\\b acgt"), "acgt");     // missing closing braces
    EXPECT_EQ(RtfToText("{\\rtf1 ac\\'4"), "ac");          // truncated hex byte
    EXPECT_EQ(RtfToText("{\\rtf1 ac\\"), "ac");            // lone trailing backslash
    EXPECT_EQ(RtfToText("{\\rtf1 \\bin4 {}}}gt}"), "gt");  // binary data is skipped whole
}

TEST(RtfText, OnlyRtfFilesAreConverted) {
    EXPECT_TRUE(LooksLikeRtf(" \r\n{\\rtf1 x}"));
    EXPECT_FALSE(LooksLikeRtf(">seq {\\rtf1}"));
    EXPECT_FALSE(LooksLikeRtf(""));
}

}  // namespace amplora::app
