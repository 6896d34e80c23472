#include "report/number_format.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace amplora::report {
namespace {

struct FloatCase {
    float value;
    const char* pattern;
    const char* expected;
};

TEST(FormatNumber, SingleValues) {
    const FloatCase cases[] = {
        {0.5f, "##.0", ".5"},         // '#' never pads
        {0.0f, "###", ""},            // nothing at all for zero
        {0.0f, "##0.0", "0.0"},       // '0' forces a digit
        {0.9375f, "0.00#", "0.938"},  // optional third decimal used
        {0.5f, "0.00#", "0.50"},      // ...and dropped when zero
        {2.675f, "0.00", "2.68"},     // binary 2.67499995 is first written as 2.675000
        {59.95f, "##.0", "60.0"},     // carry into the whole digits
        {0.96f, "##.0", "1.0"},       // carry creates a whole digit
        {123.45f, "##.0", "123.5"},   // more whole digits than '#' places
        {-3.25f, "##.0", "-3.3"},     // halves away from zero
        {-0.04f, "##.0", ".0"},       // no sign on an all-zero result
        {5.0f, "##0.###", "5"},       // no lone decimal point
        {61.04f, "###.0", "61.0"},    // everyday temperature
        {1234.5f, "#####", "1235"},   // whole number, half up
        {1234567.0f, "###,0", "1,234,567"},
        {999.6f, "###,0", "1,000"},
        {0.0f, "###,0", "0"},
        {0.0f, "##,###", ""},
        {42.0f, "##,0", "42"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected)
            << c.value << " with \"" << c.pattern << "\"";
    }
}

struct DoubleCase {
    double value;
    const char* pattern;
    const char* expected;
};

TEST(FormatNumber, DoubleValues) {
    const DoubleCase cases[] = {
        {2.675, "0.00", "2.68"},  // 2.67499999999999982 written with 15 digits first
        {0.0015, "0.0####", "0.0015"},
        {0.05, "0.0###", "0.05"},
        {1e-7, "0.0####", "0.0"},
        {0.123456789, "##0.####", "0.1235"},
        {1e20, "#####", "100000000000000000000"},
        {16384.0, "##,###", "16,384"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected)
            << c.value << " with \"" << c.pattern << "\"";
    }
}

TEST(FormatNumber, RejectsUnknownPatternCharacters) {
    EXPECT_THROW(FormatNumber(1.0f, "0.0%"), std::invalid_argument);
}

TEST(RoundHalfEven, HalvesGoToEvenNeighbour) {
    const std::pair<double, std::int64_t> cases[] = {{2.5, 2},    {3.5, 4},    {-2.5, -2}, {0.5, 0},
                                                     {2.4999, 2}, {2.5001, 3}, {-7.6, -8}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(RoundHalfEven(value), expected) << value;
}

}  // namespace
}  // namespace amplora::report
