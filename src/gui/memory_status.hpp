#pragma once
#include <cstdint>
#include <string>

namespace amplora::gui {

// Physical memory of the machine in bytes: the total and what is available to programs.
struct MemoryStatus {
    uint64_t totalBytes = 0;
    uint64_t availableBytes = 0;
};

// The machine's memory now (from /proc/meminfo, else the system's page counts).
MemoryStatus ReadMemoryStatus();

// The second status bar's start-up line: the login name in upper case, four blanks, the
// available megabytes formatted "##,###", "Mb RAM Free (from ", the total megabytes formatted
// "##,###" and "MB)".
std::string MemoryStatusLine(const MemoryStatus& memory);

}  // namespace amplora::gui
