/*
 * Sends text through a TerminalSafeBuffer and checks which bytes come out unchanged and which are
 * replaced by '?'.
 */
#include "base/terminal_text.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace amplora::base {
namespace {

std::string ThroughTerminal(const std::string& text) {
    std::ostringstream target;
    {
        // The inner scope destroys the buffer and the stream before target is read, so nothing
        // written is still held in the wrapper.
        TerminalSafeBuffer safe(target.rdbuf());
        std::ostream out(&safe);
        out << text << std::flush;
    }
    return target.str();
}

TEST(TerminalSafeBuffer, ControlCharactersAreShownNotObeyed) {
    const struct {
        std::string given;
        std::string shown;
    } cases[] = {
        {">seq \x1b[2J\x1b]0;owned\x07 one\r\n", ">seq ?[2J?]0;owned? one\r\n"},
        {"tab\there\n", "tab\there\n"},
        {std::string("nul\0del\x7f", 8), "nul?del?"},
        {"csi \xc2\x9b"
         "31m",
         "csi ?31m"},  // U+009B, the C1 control sequence introducer
        {"degree 54.7\xc2\xb0"
         "C",
         "degree 54.7\xc2\xb0"
         "C"},  // other UTF-8 stays
        {"ends with a lead \xc2", "ends with a lead \xc2"},
    };
    // In these cases tab, CR and LF pass unchanged, other control bytes and the two-byte C1
    // introducer each become one '?', other UTF-8 is kept, and a lead byte at the very end is
    // passed on as it is.
    for (const auto& c : cases) EXPECT_EQ(ThroughTerminal(c.given), c.shown) << c.given;
}

}  // namespace
}  // namespace amplora::base
