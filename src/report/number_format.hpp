#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace amplora::report {

// `value` written with a format pattern made of '#', '0', ',' and '.' ("##.0", "0.00#",
// "###,0"): the value is first written as decimal text with 7 significant digits, then rounded
// half away from zero to the pattern's decimals. '#' writes a digit only when it is needed,
// '0' always writes one; a ',' among the whole-number digits groups thousands with ",". A
// point with no decimal digit after it is left out, and so is the sign of a result that is
// all zeros. Throws std::invalid_argument for any other pattern character.
std::string FormatNumber(float value, std::string_view pattern);

// As above for a double, first written with 15 significant digits.
std::string FormatNumber(double value, std::string_view pattern);

// `value` rounded to a whole number, halves to the even neighbour (2.5 → 2, 3.5 → 4).
std::int64_t RoundHalfEven(double value);

}  // namespace amplora::report
