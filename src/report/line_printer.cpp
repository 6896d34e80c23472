/*
 * Formats report lines into a stream or a string while tracking the character column. Zone pads
 * from that column to the next 14-column zone, EndLine resets it, and every write goes through
 * Put.
 */
#include "report/line_printer.hpp"

#include "base/text_encoding.hpp"

#include <fmt/format.h>

#include <cmath>
#include <string>

namespace amplora::report {
namespace {

// Up to 7 significant digits, no trailing zeros, no zero before the point.
std::string SingleText(float value) {
    // Number writes the sign itself, so only the magnitude is formatted; trailing zeros are
    // trimmed only from plain decimal text, never from an exponent form.
    std::string text = fmt::format("{:.7g}", std::fabs(value));
    if (text.find_first_of("e") == std::string::npos && text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // "0.5" becomes ".5"; a lone "0" is kept as it is.
    if (text.size() > 1 && text[0] == '0' && text[1] == '.') text.erase(0, 1);
    return text;
}

}  // namespace

void LinePrinter::Put(std::string_view text) {
    if (text_ != nullptr) {
        text_->append(text);
    } else {
        stream_->write(text.data(), static_cast<std::streamsize>(text.size()));
    }
}

LinePrinter& LinePrinter::Text(std::string_view text) {
    Put(text);
    const auto lineEnd = text.rfind('\n');
    if (lineEnd == std::string_view::npos) {
        column_ += static_cast<int>(base::Utf8CharacterCount(text));
    } else {
        column_ = static_cast<int>(base::Utf8CharacterCount(text.substr(lineEnd + 1)));
    }
    return *this;
}

LinePrinter& LinePrinter::WholeNumber(std::int64_t value) {
    std::string digits = fmt::format("{}", value);
    // The magnitude comes from the text rather than from negating the value, so the lowest int64
    // value prints without overflow.
    if (value < 0) digits.erase(0, 1);
    return Text(value < 0 ? "-" : " ").Text(digits).Text(" ");
}

LinePrinter& LinePrinter::Number(float value) {
    const bool negative = value < 0;
    return Text(negative ? "-" : " ").Text(SingleText(value)).Text(" ");
}

LinePrinter& LinePrinter::Zone() {
    // Column 13 pads 1 blank and moves to 14; column 14 pads 14 blanks and moves to 28; column 0
    // pads 14.
    const int next = (column_ / kZoneWidth + 1) * kZoneWidth;
    Put(std::string(static_cast<size_t>(next - column_), ' '));
    column_ = next;
    return *this;
}

LinePrinter& LinePrinter::EndLine() {
    Put("\r\n");
    column_ = 0;
    return *this;
}

}  // namespace amplora::report
