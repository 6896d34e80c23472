/*
 * Checks the help text that TagHelpText returns. Its fixed opening lines must match exactly up to
 * the first blank line. Every tag must appear in its common form indented by three blanks, in both
 * side forms made by SideTag, and in sample lines.
 */
#include "settings/tag_help.hpp"

#include <gtest/gtest.h>

#include "settings/option_tags.hpp"

namespace amplora::settings {
namespace {

TEST(TagHelp, StartsWithTheFixedLines) {
    const std::string help = TagHelpText();
    // Only the text before the first empty line (CRLF twice) is compared exactly, so the tag list
    // after it can grow without breaking this case.
    EXPECT_EQ(help.substr(0, help.find("\r\n\r\n")),
              "   /?                  (Optional) Load current options of PCR primers design\r\n"
              "                                >  /?\r\n"
              "   -npcr               (Optional) standard PCR, example:  > -all -nPCR\r\n"
              "   -ipcr               (Optional) inverted PCR, example:  > -all -iPCR");
}

// Every tag is documented in its common form, in its side forms where it has them, and in an
// example line.
TEST(TagHelp, DocumentsEveryTagWithItsSideForms) {
    const std::string help = TagHelpText();
    const char* sideTags[] = {
        "-mnpl=",    "-mxpl=",    "-fp=",      "-snp=",    "-np=",     "-all",
        "-pd",       "-ad=true",  "-ad=false", "-ccm=",    "-mntm10=", "-mxtm10=",
        "-mntm=",    "-mxtm=",    "-mncg=",    "-mxcg=",   "-q=",      "-ct=true",
        "-ct=false", "-op=false", "-pr=true",  "-pr=false"};
    for (const char* tag : sideTags) {
        // The three leading blanks make the match hit a list entry rather than an example line,
        // which starts with ">  ".
        EXPECT_NE(help.find("   " + std::string(tag)), std::string::npos) << tag;
        for (Side side : {Side::Left, Side::Right}) {
            EXPECT_NE(help.find(SideTag(tag, side)), std::string::npos) << tag;
        }
    }
    // These tags have no side forms, so only the common form is looked for.
    for (const char* tag : {"-tag", "-pcr=false", "-npc=", "(N1-N2)", "-mb"}) {
        EXPECT_NE(help.find("   " + std::string(tag)), std::string::npos) << tag;
    }
    for (const char* example :
         {">  -tag650-700", ">  -mb120-160", ">  (100-500)", ">  -ccm=wss sss<", ">  -q=80"}) {
        EXPECT_NE(help.find(example), std::string::npos) << example;
    }
}

}  // namespace
}  // namespace amplora::settings
