/*
 * Three lenient readers that never report an error and return 0 when they find nothing usable.
 * ParseInteger joins every digit anywhere in the text into one whole number, and ParseDecimal does
 * the same while keeping the first ',' or '.' as the decimal point. PlainNumber reads only the
 * leading number, with its sign and exponent, and ignores whatever follows it.
 */
#include "base/lenient_numbers.hpp"

#include <cctype>
#include <charconv>
#include <string>

namespace amplora::base {
namespace {

bool IsDigit(char c) {
    // The cast matters because isdigit on a negative char is undefined behaviour.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Length of the run of digits at `pos`.
size_t DigitRun(std::string_view text, size_t pos) {
    size_t n = 0;
    while (pos + n < text.size() && IsDigit(text[pos + n])) ++n;
    return n;
}

}  // namespace

int32_t ParseInteger(std::string_view text) {
    // Signs are skipped like any other character, so "1a-2b3" gives the digits "123" and the value
    // 123.
    std::string digits;
    for (char c : text) {
        if (IsDigit(c)) digits += c;
    }
    if (digits.empty()) return 0;
    int32_t value = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Too many digits, as in "9999999999", fail the conversion as out of range and give 0.
    if (ec != std::errc() || ptr != digits.data() + digits.size()) return 0;
    return value;
}

float ParseDecimal(std::string_view text) {
    std::string number;
    bool anyDigit = false;
    bool separatorSeen = false;
    for (char c : text) {
        if (IsDigit(c)) {
            number += c;
            anyDigit = true;
        } else if ((c == ',' || c == '.') && !separatorSeen) {
            separatorSeen = true;
            // Only the first separator counts: ",5" becomes "0.5", and "1,5.2" becomes "1.52"
            // because the second separator is dropped.
            number += number.empty() ? "0." : ".";
        }
    }
    if (!anyDigit) return 0.0f;
    float value = 0.0f;
    auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec != std::errc()) return 0.0f;
    return value;
}

double PlainNumber(std::string_view text) {
    size_t pos = text.find_first_not_of(" \t");
    if (pos == std::string_view::npos) return 0;
    size_t start = pos;
    if (text[pos] == '+' || text[pos] == '-') ++pos;
    size_t whole = DigitRun(text, pos);
    pos += whole;
    size_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        fraction = DigitRun(text, pos + 1);
        pos += 1 + fraction;
    }
    // A sign or point with no digits, such as "-" or "+.", gives 0.
    if (whole + fraction == 0) return 0;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        size_t exp = pos + 1;
        if (exp < text.size() && (text[exp] == '+' || text[exp] == '-')) ++exp;
        // An 'e' counts only when digits follow it, so in "2e" the number read is 2.
        if (size_t digits = DigitRun(text, exp); digits > 0) pos = exp + digits;
    }
    std::string number(text.substr(start, pos - start));
    // from_chars does not accept a leading '+'.
    if (number[0] == '+') number.erase(0, 1);
    // "7." is read as "7".
    if (number.back() == '.') number.pop_back();
    if (number[0] == '.' || (number[0] == '-' && number[1] == '.')) {
        // ".5" becomes "0.5" and "-.5" becomes "-0.5".
        number.insert(number[0] == '-' ? 1 : 0, "0");
    }
    double value = 0;
    // When the conversion fails, from_chars leaves value unchanged, so the result is 0.
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

}  // namespace amplora::base
