/*
 * Checks that StreamProgress keeps rewriting a single terminal line, writing only when the shown
 * percent changes, and that destroying it blanks that line.
 */
#include "base/stream_progress.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace amplora::base {
namespace {

TEST(StreamProgress, RewritesOneLineOnlyWhenThePercentChangesAndClearsIt) {
    std::ostringstream out;
    {
        StreamProgress progress(out);
        progress.SetStatus("Testing primers");
        progress.SetMaximum(200);
        progress.SetValue(1);  // still 0 %: nothing new
        progress.SetValue(100);
        progress.SetValue(101);  // still 50 %
        progress.SetStatus("Done");
    }
    // "Testing primers 50%" has 19 characters and "Done 50%" has 8, so 11 spaces cover the rest of
    // the longer line; at destruction 8 spaces overwrite "Done 50%".
    EXPECT_EQ(out.str(),
              "\rTesting primers 0%"
              "\rTesting primers 50%"
              "\rDone 50%" +
                  std::string(11, ' ') +  // the longer line is wiped
                  "\r" + std::string(8, ' ') + "\r");
}

}  // namespace
}  // namespace amplora::base
