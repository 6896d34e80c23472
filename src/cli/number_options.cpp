/*
 * Strict number parsing for CLI11 options. StrictNumber checks the text with std::from_chars and
 * rewrites it through PlainDecimal. The validators built on it run as transforms, so the option's
 * own conversion only sees plain decimal text. The Add* helpers combine add_option, this
 * transform, a help type name and the captured default.
 */
#include "cli/number_options.hpp"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace amplora::cli {

std::string PlainDecimal(double value) {
    // fmt's "{}" gives the shortest text that reads back exactly, but it may use exponent form,
    // such as "1e-05".
    std::string text = fmt::format("{}", value);
    const size_t e = text.find('e');
    if (e == std::string::npos) return text;
    // Shortest digits and exponent: move the decimal point instead.
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string mantissa = text.substr(0, e);
    const bool negative = !mantissa.empty() && mantissa[0] == '-';
    if (negative) mantissa.erase(0, 1);
    std::string digits;
    int point = 0;  // digits before the decimal point in `mantissa`
    for (char c : mantissa) {
        if (c == '.') {
            point = static_cast<int>(digits.size());
        } else {
            digits += c;
        }
    }
    // With no '.' every digit stands before the point: "1e+20" has digits "1" and point 1.
    if (mantissa.find('.') == std::string::npos) point = static_cast<int>(digits.size());
    // Example: "1.5e-05" has digits "15", point 1, and exponent -5, so point becomes -4 and the
    // result is "0." + "0000" + "15" = "0.000015".
    point += exponent;
    std::string plain;
    if (point <= 0) {
        plain = "0." + std::string(static_cast<size_t>(-point), '0') + digits;
    } else if (point >= static_cast<int>(digits.size())) {
        // The point lies past the last digit: "2.5e+20" has digits "25" and point 21, so 19 zeros
        // follow.
        plain = digits + std::string(static_cast<size_t>(point) - digits.size(), '0');
    } else {
        // The point falls inside the digits: digits "12345" with point 3 give "123.45".
        plain = digits.substr(0, static_cast<size_t>(point)) + "." +
                digits.substr(static_cast<size_t>(point));
    }
    return negative ? "-" + plain : plain;
}

std::string StrictNumber(std::string& text) {
    double value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // A leading '+' is skipped before from_chars. The rewritten text then carries no sign, while
    // any error message still shows the text as typed.
    if (first != last && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    // from_chars reads "inf" and "nan", so text that starts with a letter, or with '-' and then a
    // letter, is refused here.
    const bool letters = first != last && (std::isalpha(static_cast<unsigned char>(*first)) ||
                                           (*first == '-' && first + 1 != last &&
                                            std::isalpha(static_cast<unsigned char>(first[1]))));
    // A value too large for a double, such as "1e999", gets its own message ahead of the general
    // refusal.
    if (error == std::errc::result_out_of_range) return text + " is out of the range of numbers";
    // end != last refuses trailing characters, as in "12abc".
    if (error != std::errc() || end != last || letters || !std::isfinite(value)) {
        return text + " is not a number";
    }
    // The text is rewritten in place, so the option stores the plain form: "2.5e2" becomes "250",
    // which an int32 option accepts.
    text = PlainDecimal(value);
    return {};
}

CLI::Validator StrictNumberValidator() {
    return CLI::Validator([](std::string& text) { return StrictNumber(text); }, "", "number");
}

CLI::Validator NotNegativeValidator() {
    return CLI::Validator(
        [](const std::string& text) {
            // Only a leading '-' is tested, which relies on StrictNumberValidator having already
            // rewritten the text as plain decimal.
            return !text.empty() && text[0] == '-' ? text + " is below 0" : std::string();
        },
        "", "not negative");
}

CLI::Option* Numeric(CLI::Option* option, const std::string& typeName) {
    return option->transform(StrictNumberValidator())->type_name(typeName);
}

CLI::Option* AddWholeOption(CLI::App& sub, const std::string& name, int32_t& target,
                            const std::string& description) {
    // capture_default_str records what `target` holds at this moment, so `target` must already
    // hold its default.
    return Numeric(sub.add_option(name, target, description), "N")->capture_default_str();
}

CLI::Option* AddDecimalOption(CLI::App& sub, const std::string& name, float& target,
                              const std::string& description) {
    return Numeric(sub.add_option(name, target, description), "X")->capture_default_str();
}

void AddDimerOptions(CLI::App& sub, int32_t& similarity, int32_t& end3, int32_t& internal) {
    AddWholeOption(sub, "--similarity", similarity, "dimer similarity, percent");
    AddWholeOption(sub, "--end3", end3, "minimal complementary bases at the 3'-end");
    AddWholeOption(sub, "--internal", internal, "minimal complementary internal bases");
}

}  // namespace amplora::cli
