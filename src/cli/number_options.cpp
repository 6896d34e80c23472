#include "cli/number_options.hpp"

#include <charconv>
#include <cmath>

namespace amplora::cli {

bool ParseStrictNumber(const std::string& text, double& value) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    return first != last && error == std::errc() && end == last && std::isfinite(value);
}

CLI::Option* AddWholeOption(CLI::App& sub, const std::string& name, int32_t& target,
                            const std::string& description) {
    return sub.add_option_function<std::string>(
        name,
        [&target, name](const std::string& text) {
            double value = 0;
            if (!ParseStrictNumber(text, value) || value != std::floor(value) ||
                value < INT32_MIN || value > INT32_MAX) {
                throw CLI::ValidationError(name, "expected a whole number, got " + text);
            }
            target = static_cast<int32_t>(value);
        },
        description);
}

CLI::Option* AddDecimalOption(CLI::App& sub, const std::string& name, float& target,
                              const std::string& description) {
    return sub.add_option_function<std::string>(
        name,
        [&target, name](const std::string& text) {
            double value = 0;
            if (!ParseStrictNumber(text, value)) {
                throw CLI::ValidationError(name, "expected a number, got " + text);
            }
            target = static_cast<float>(value);
        },
        description);
}

}  // namespace amplora::cli
