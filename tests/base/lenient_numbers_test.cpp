/*
 * Tests the three lenient number readers with tables of a text, its expected value and the reason.
 * ParseInteger and ParseDecimal skip signs and blanks and gather the digits, while PlainNumber
 * reads only the leading number, keeping its sign and exponent.
 */
#include "base/lenient_numbers.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace amplora::base {
namespace {

// A text, the number it is read as, and why.
template <typename Number>
struct Case {
    // why is printed when a case fails, so the failure names the rule it broke.
    std::string_view text;
    Number value;
    const char* why;
};

}  // namespace

TEST(LenientNumbers, ParseIntegerReadsEveryDigit) {
    // A value past the 32-bit range gives 0 rather than wrapping, while the largest value still
    // reads exactly.
    const Case<int32_t> cases[] = {
        {"", 0, "no digit"},
        {"12.5", 125, "the separator is skipped"},
        {"-7", 7, "the sign is skipped"},
        {"99999999999", 0, "past the 32-bit range"},
        {"2147483647", 2147483647, "the largest 32-bit number"},
        {" 1 5 0", 150, "blanks between digits"},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseInteger(c.text), c.value) << c.why;
}

TEST(LenientNumbers, ParseDecimalTakesTheFirstSeparator) {
    // In 1.2.3 every digit after the first separator becomes a decimal, giving 1.23.
    const Case<float> cases[] = {
        {",", 0.0f, "a separator without digits"},
        {"0,05", 0.05f, "comma as the separator"},
        {"62,5", 62.5f, "comma as the separator"},
        {".25", 0.25f, "no whole part"},
        {"-1.5", 1.5f, "the sign is skipped"},
        {"1.2.3", 1.23f, "only the first separator counts"},
        {"abc", 0.0f, "no digit"},
    };
    // The float comparison allows small rounding, since 0.05 has no exact float.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(ParseDecimal(c.text), c.value) << c.why;
}

TEST(LenientNumbers, PlainNumberReadsTheLeadingNumber) {
    // Unlike the two readers above, this one keeps the sign, and an e with no digits after it is
    // left unread, so 4e gives 4.
    const Case<double> cases[] = {
        {"12abc", 12, "stops at the first letter"},
        {"-3.5", -3.5, "keeps the sign"},
        {"abc", 0, "no number"},
        {"  +7", 7, "leading blanks and a plus sign"},
        {"2.5e2", 250, "an exponent"},
        {"4e", 4, "an exponent without digits is not read"},
        {".5", 0.5, "no whole part"},
        {"-.5", -0.5, "a sign and no whole part"},
        {"9.", 9, "a trailing point"},
        {"-", 0, "a sign alone"},
        {"", 0, "empty"},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(PlainNumber(c.text), c.value) << c.why;
}

}  // namespace amplora::base
