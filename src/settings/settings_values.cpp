/*
 * Formats floats with 7 and doubles with 15 significant digits in fmt's general form.
 */
#include "settings/settings_values.hpp"

#include <fmt/format.h>

namespace amplora::settings {
std::string GeneralNumber(float value) {
    return fmt::format("{:.7g}", value);
}

std::string GeneralNumber(double value) {
    return fmt::format("{:.15g}", value);
}

}  // namespace amplora::settings
