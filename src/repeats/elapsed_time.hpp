#pragma once
#include <chrono>

namespace amplora::repeats {

// Measures the seconds an analysis step takes, for the elapsed-time lines of the reports, on
// the monotonic clock (a reading never jumps back, past midnight included). With
// SOURCE_DATE_EPOCH set, so that reports can be compared, every reading is 0.
class ElapsedTime {
  public:
    // Starts measuring now.
    ElapsedTime();

    // Seconds since the start; 0 with SOURCE_DATE_EPOCH set.
    double Seconds() const;

  private:
    std::chrono::steady_clock::time_point start_;
    bool fixed_;
};

}  // namespace amplora::repeats
