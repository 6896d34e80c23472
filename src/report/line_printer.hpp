#pragma once
#include <concepts>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace amplora::report {

// Writes report lines with the formatted-print rule of the reports: `Zone()` moves on to the
// start of the next 14-column print zone (columns 1, 15, 29, ...; from the zone holding the
// current position, so an item ending at column 14 is followed by a whole blank zone); items
// written one after the other follow directly; `Number` writes a sign place (a blank when not
// negative), the number and one trailing blank. Lines end in CR LF. Columns count characters,
// not bytes, of UTF-8 text.
//
//   LinePrinter p(out);
//   p.Text("Total:").Zone().Number(240).Text("bp").EndLine();
class LinePrinter {
  public:
    static constexpr int kZoneWidth = 14;

    explicit LinePrinter(std::ostream& out) : stream_(&out) {}
    // Appends to `text` instead of a stream: the cheap way to build a piece of a line.
    explicit LinePrinter(std::string& text) : text_(&text) {}

    // Writes `text` at the current position. Text may hold line ends of its own (a stored title
    // ends in " \r\n"): the position then counts from the last one.
    LinePrinter& Text(std::string_view text);

    // Writes a whole number as a number: sign place, digits, trailing blank.
    template <std::integral T>
    LinePrinter& Number(T value) {
        return WholeNumber(static_cast<std::int64_t>(value));
    }

    // Writes a single-precision number as a number: sign place, up to 7 significant digits
    // without trailing zeros and without a zero before the point (" .5 "), trailing blank.
    LinePrinter& Number(float value);

    // Moves to the start of the next print zone.
    LinePrinter& Zone();

    // Ends the line with CR LF; the next item starts at column 1.
    LinePrinter& EndLine();

    // Writes `text` and ends the line.
    LinePrinter& Line(std::string_view text) { return Text(text).EndLine(); }

    // Writes a stored line (a sequence title usually keeps its own line end) and ends the
    // line only when the text does not.
    LinePrinter& StoredLine(std::string_view text) {
        Text(text);
        return text.empty() || text.back() != '\n' ? EndLine() : *this;
    }

    // The 0-based column of the next character (characters written on this line).
    int Column() const { return column_; }

  private:
    LinePrinter& WholeNumber(std::int64_t value);
    void Put(std::string_view text);

    std::ostream* stream_ = nullptr;
    std::string* text_ = nullptr;
    int column_ = 0;
};

}  // namespace amplora::report
