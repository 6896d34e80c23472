#pragma once
#include <string>
#include <string_view>

namespace amplora::settings {

// A single-precision value in general number form: up to 7 significant digits, no trailing
// zeros ("55", "55.5", "0.0015").
std::string GeneralNumber(float value);

// A double in general number form with up to 15 significant digits.
std::string GeneralNumber(double value);

}  // namespace amplora::settings
