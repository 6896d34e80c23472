/*
 * Keeps one terminal status line current. It redraws with a carriage return only when the shown
 * percentage or the status changes, and pads with spaces to wipe out a longer previous line.
 */
#include "base/stream_progress.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace amplora::base {

void StreamProgress::SetMaximum(int maximum) {
    maximum_ = std::max(0, maximum);
    value_ = 0;
    Show();
}

void StreamProgress::SetValue(int value) {
    value_ = std::clamp(value, 0, maximum_);
    Show();
}

void StreamProgress::SetStatus(std::string_view text) {
    if (text == status_) return;
    status_ = std::string(text);
    // Reset so the next Show redraws even when the percentage is unchanged.
    shownPercent_ = -1;
    Show();
}

void StreamProgress::Show() {
    // 100LL keeps the product from overflowing int. A value of 3 with a maximum of 7 gives 42
    // after truncation.
    const int percent = maximum_ > 0 ? static_cast<int>(100LL * value_ / maximum_) : 0;
    if (percent == shownPercent_) return;
    shownPercent_ = percent;
    std::string line = fmt::format("{}{}{}%", status_, status_.empty() ? "" : " ", percent);
    const size_t width = line.size();
    if (width < shownWidth_) line.append(shownWidth_ - width, ' ');
    shownWidth_ = width;
    out_ << '\r' << line << std::flush;
}

void StreamProgress::Finish() {
    if (shownWidth_ == 0) return;
    out_ << '\r' << std::string(shownWidth_, ' ') << '\r' << std::flush;
    shownWidth_ = 0;
    shownPercent_ = -1;
}

}  // namespace amplora::base
