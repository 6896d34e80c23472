#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "report/report_options.hpp"

namespace amplora::seq {

// Report text of the sequence tools, built line by line with CR LF line ends.
class ToolReport {
  public:
    // Appends `text` as it stands (it may carry its own line end, as a title does).
    void Write(std::string_view text) { text_ += text; }
    // Appends `text` and a line end.
    void Line(std::string_view text = {}) {
        text_ += text;
        text_ += "\r\n";
    }
    // Moves to the start of the next 14-column print zone of the current line.
    void NextZone();

    const std::string& Text() const { return text_; }

  private:
    std::string text_;
};

// A number written by itself: a sign place (a blank when not negative), the digits, a blank.
std::string NumberItem(int64_t value);

// The standard header when `options.ShowInfo` is set, else nothing.
void WriteInfoHeader(ToolReport& report, const report::ReportOptions& options);

}  // namespace amplora::seq
