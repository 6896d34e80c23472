/*
 * ToCrLf turns each LF, lone CR and CRLF into one CRLF, so a CRLF is never doubled;
 * ToOutputLineEnds gives LF unless its flag asks for CRLF.
 */
#include "report/line_ends.hpp"

#include <gtest/gtest.h>

namespace amplora::report {

TEST(LineEnds, EveryStyleBecomesCrLf) {
    EXPECT_EQ(ToCrLf("a\nb\rc\r\nd"), "a\r\nb\r\nc\r\nd");
    EXPECT_EQ(ToCrLf("\r\r\n\n"), "\r\n\r\n\r\n");
    EXPECT_EQ(ToCrLf(""), "");
}

TEST(LineEnds, OutputUsesLfUnlessCrLfIsAsked) {
    EXPECT_EQ(ToOutputLineEnds(">seq1 \r\nacgt\r\n", false), ">seq1 \nacgt\n");
    EXPECT_EQ(ToOutputLineEnds("a\nb\r", true), "a\r\nb\r\n");
}

}  // namespace amplora::report
