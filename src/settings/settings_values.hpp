#pragma once
#include <string>
#include <string_view>

namespace amplora::settings {

// The number a text starts with, read as a plain number: leading blanks skipped, an optional
// sign, digits with one decimal point and an optional exponent ("12abc" → 12, "-3.5" → -3.5,
// "abc" → 0). Used where a box or a title piece is read "as a plain number".
double PlainNumber(std::string_view text);

// A single-precision value in general number form: up to 7 significant digits, no trailing
// zeros ("55", "55.5", "0.0015").
std::string GeneralNumber(float value);

// A double in general number form with up to 15 significant digits.
std::string GeneralNumber(double value);

}  // namespace amplora::settings
