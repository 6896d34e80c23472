#pragma once
#include <ostream>
#include <string>

#include "base/progress.hpp"

namespace amplora::base {

// A progress shown as one rewritten line on a terminal stream (the command line's stderr):
// "\r<status> <percent>%". Writes only when the percentage or the status changes; `Finish`
// clears the line. Never cancelled.
class StreamProgress final : public Progress {
  public:
    explicit StreamProgress(std::ostream& out) : out_(out) {}
    ~StreamProgress() override { Finish(); }

    void SetMaximum(int maximum) override;
    void SetValue(int value) override;
    void SetStatus(std::string_view text) override;
    bool Cancelled() const override { return false; }

    // Clears the progress line (when anything was shown).
    void Finish();

  private:
    void Show();

    std::ostream& out_;
    int maximum_ = 0;
    int value_ = 0;
    int shownPercent_ = -1;
    std::string status_;
    size_t shownWidth_ = 0;
};

}  // namespace amplora::base
