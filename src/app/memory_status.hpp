#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace amplora::app {

// Panel 1 of the second status bar: the login name in upper case, four blanks, the available
// physical memory in megabytes (bytes / 1024 / 1024) formatted "##,###", "Mb RAM Free (from ",
// the total in megabytes formatted "##,###", and "MB)".
std::string MemoryStatusText(std::string_view userUpper, uint64_t availableBytes,
                             uint64_t totalBytes);

// The same for this machine now and the program title's login name.
std::string MemoryStatusNow();

}  // namespace amplora::app
