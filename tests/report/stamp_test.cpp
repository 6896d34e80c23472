/*
 * ProgramTitle is "Amplora " followed by AMPLORA_USER in upper case, and DateTimeStamp renders
 * SOURCE_DATE_EPOCH. StandardHeader joins both with CRLFs and ends with a blank line.
 */
#include "report/stamp.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace amplora::report {

TEST(Stamp, TitleAndTimeFollowTheEnvironment) {
    setenv("AMPLORA_USER", "tester", 1);
    setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    EXPECT_EQ(ProgramTitle(), "Amplora TESTER");
    EXPECT_EQ(DateTimeStamp(), "2023-11-14 22:13:20");
    EXPECT_EQ(StandardHeader(), "Amplora TESTER\r\n2023-11-14 22:13:20\r\n\r\n");
}

}  // namespace amplora::report
