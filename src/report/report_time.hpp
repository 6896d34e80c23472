#pragma once
#include <ctime>

namespace amplora::report {

// The time of a report: now, or SOURCE_DATE_EPOCH's instant when that is set (so that a
// report, or a spreadsheet's creation time, is the same on every run).
std::time_t ReportTime();

}  // namespace amplora::report
