#pragma once
#include <cstdint>
#include <string_view>

// The lenient number readers of the window's boxes, the settings file and the title tags: they
// never fail, they read what digits they find. (Command-line numbers are read strictly by
// cli/number_options.)
namespace amplora::base {

// The digits of `text` read as one whole number (other characters skipped); 0 when there is
// no digit or the number passes the 32-bit range.
int32_t ParseInteger(std::string_view text);

// The digits and the first decimal separator (',' or '.') of `text` read as a number;
// never negative, 0 when there is no digit.
float ParseDecimal(std::string_view text);

// The number a text starts with, read as a plain number: leading blanks skipped, an optional
// sign, digits with one decimal point and an optional exponent ("12abc" → 12, "-3.5" → -3.5,
// "abc" → 0). Used where a box or a title piece is read "as a plain number".
double PlainNumber(std::string_view text);

}  // namespace amplora::base
