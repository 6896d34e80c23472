/*
 * Formats numbers on digit strings rather than with floating arithmetic. The magnitude is printed
 * in scientific form, split into whole and decimal digits, rounded on the digits, trimmed and
 * padded as the pattern asks, then grouped and signed. The pattern is parsed again on every call.
 * RoundHalfEven stands apart and clamps instead of formatting.
 */
#include "report/number_format.hpp"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace amplora::report {
namespace {

// What a pattern asks for.
struct Pattern {
    int minWholeDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

Pattern ParsePattern(std::string_view pattern) {
    Pattern p;
    bool afterPoint = false;
    for (char c : pattern) {
        if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else if (c == '0' || c == '#') {
            if (!afterPoint) {
                // Before the point only '0' counts and '#' adds nothing, so "##0" asks for 1 whole
                // digit.
                p.minWholeDigits += c == '0';
            } else {
                ++p.maxDecimals;
                // A '0' after a '#' still forces every place up to it: "0.#0" gives a minimum of 2
                // and a maximum of 2.
                if (c == '0') p.minDecimals = p.maxDecimals;
            }
        } else if (c == ',' && !afterPoint) {
            p.grouped = true;
        } else {
            // A second point, a comma after the point or any other character ends parsing here.
            throw std::invalid_argument(fmt::format("unsupported number pattern \"{}\"", pattern));
        }
    }
    return p;
}

// A non-negative decimal number as whole digits and decimal digits, no point.
struct DecimalText {
    std::string whole;
    std::string decimals;
};

// Splits scientific text "d.ddde±x" (from fmt) into whole and decimal digits.
DecimalText FromScientific(std::string_view sci) {
    const auto ePos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, ePos)) {
        if (c != '.') digits += c;
    }
    // "1.234560e+02" gives digits 1234560 and exponent 2, so whole 123 and decimals 4560;
    // "5.000000e-03" gives an empty whole and decimals 005000000.
    const int exponent = std::stoi(std::string(sci.substr(ePos + 1)));
    DecimalText t;
    const int wholeCount = exponent + 1;
    if (wholeCount <= 0) {
        t.decimals = std::string(static_cast<size_t>(-wholeCount), '0') + digits;
    } else if (wholeCount >= static_cast<int>(digits.size())) {
        t.whole = digits + std::string(wholeCount - digits.size(), '0');
    } else {
        t.whole = digits.substr(0, wholeCount);
        t.decimals = digits.substr(wholeCount);
    }
    return t;
}

// Adds one to the last digit of `digits`, carrying to the left (may grow by one digit).
void IncrementDigits(std::string& digits) {
    for (auto i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    // Reached only when every digit was 9: "99" becomes "100".
    digits.insert(digits.begin(), '1');
}

// Rounds to `decimals` places, half away from zero (the text holds the magnitude).
void RoundTo(DecimalText& t, int decimals) {
    if (static_cast<int>(t.decimals.size()) <= decimals) return;
    const bool up = t.decimals[decimals] >= '5';
    t.decimals.resize(decimals);
    if (!up) return;
    std::string all = t.whole + t.decimals;
    const size_t before = all.size();
    IncrementDigits(all);
    // Growth from the carry belongs to the whole part: 9.96 to one place gives digits 99, then
    // 100, so whole 10 and decimals 0.
    const size_t wholeSize = t.whole.size() + (all.size() - before);
    t.whole = all.substr(0, wholeSize);
    t.decimals = all.substr(wholeSize);
}

std::string GroupThousands(const std::string& whole) {
    std::string out;
    for (size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) out += ',';
        out += whole[i];
    }
    return out;
}

std::string Apply(std::string_view scientific, bool negative, std::string_view pattern) {
    const Pattern p = ParsePattern(pattern);
    DecimalText t = FromScientific(scientific);
    RoundTo(t, p.maxDecimals);
    // Zeros beyond minDecimals are dropped; the zeros it demands are kept.
    while (static_cast<int>(t.decimals.size()) > p.minDecimals && !t.decimals.empty() &&
           t.decimals.back() == '0') {
        t.decimals.pop_back();
    }
    if (static_cast<int>(t.decimals.size()) < p.minDecimals) t.decimals.resize(p.minDecimals, '0');
    const auto firstNonZero = t.whole.find_first_not_of('0');
    // Leading zeros are stripped and then padded back to minWholeDigits, so pattern "##.0" writes
    // 0.25 as ".3" (decimals 2500000, next digit 5 rounds 2 up to 3).
    t.whole = firstNonZero == std::string::npos ? std::string() : t.whole.substr(firstNonZero);
    if (static_cast<int>(t.whole.size()) < p.minWholeDigits) {
        t.whole.insert(0, p.minWholeDigits - t.whole.size(), '0');
    }
    // The sign is dropped when every shown digit is 0: -0.001 with "0.0" gives "0.0".
    const bool allZero = (t.whole + t.decimals).find_first_not_of('0') == std::string::npos;
    std::string out = negative && !allZero ? "-" : "";
    out += p.grouped ? GroupThousands(t.whole) : t.whole;
    if (!t.decimals.empty()) out += "." + t.decimals;
    return out;
}

}  // namespace

std::string FormatNumber(float value, std::string_view pattern) {
    // Infinities and NaN bypass the pattern and come out as fmt prints them.
    if (!std::isfinite(value)) return fmt::format("{}", value);
    // Six decimals after the first digit give the 7 significant digits; signbit counts -0.0 as
    // negative, and Apply then hides that sign as all zeros.
    return Apply(fmt::format("{:.6e}", std::fabs(value)), std::signbit(value), pattern);
}

std::string FormatNumber(double value, std::string_view pattern) {
    if (!std::isfinite(value)) return fmt::format("{}", value);
    return Apply(fmt::format("{:.14e}", std::fabs(value)), std::signbit(value), pattern);
}

std::int64_t RoundHalfEven(double value) {
    // Beyond the 64-bit range (a title piece "1e29") the nearest whole number is the range's
    // end; NaN has none and gives 0.
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (std::isnan(value)) return 0;
    if (value >= kTwoTo63) return std::numeric_limits<std::int64_t>::max();
    if (value <= -kTwoTo63) return std::numeric_limits<std::int64_t>::min();
    // Under the default rounding mode, nearbyint takes halves to the even neighbour; the range
    // checks above keep the cast defined.
    return static_cast<std::int64_t>(std::nearbyint(value));
}

}  // namespace amplora::report
