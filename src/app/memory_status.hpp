#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace amplora::app {

// Physical memory of the machine in bytes: the total and what programs can still have.
struct MemoryStatus {
    uint64_t totalBytes = 0;
    uint64_t availableBytes = 0;
};

// The figures of a /proc/meminfo text: "MemTotal" and "MemAvailable" (kB) in bytes; a missing
// line gives 0.
MemoryStatus ParseMemInfo(std::string_view meminfo);

// The machine's memory now: /proc/meminfo, else the system's page counts.
MemoryStatus ReadMemoryStatus();

// Panel 1 of the second status bar: the login name in upper case, four blanks, the available
// memory in megabytes (bytes divided by 1024 twice) formatted "##,###", "Mb RAM Free (from ",
// the total in megabytes formatted "##,###", and "MB)".
std::string MemoryStatusText(std::string_view userUpper, const MemoryStatus& memory);

// The same for this machine now and the program title's login name.
std::string MemoryStatusNow();

}  // namespace amplora::app
