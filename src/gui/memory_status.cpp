/*
 * Physical memory is read from /proc/meminfo, falling back to the system's page counts, and turned
 * into the second status bar's text in megabytes.
 */
#include "gui/memory_status.hpp"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "report/number_format.hpp"
#include "report/stamp.hpp"

namespace amplora::gui {
namespace {

constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

// The value in kB of the /proc/meminfo line `key`, in bytes; 0 when it is missing.
uint64_t MemInfoBytes(const std::string& meminfo, const std::string& key) {
    // The leading newline and trailing colon stop "Active" from matching inside "Inactive:" or
    // "Active(anon):". The rfind at position 0 covers the key on the first line, which has no
    // newline before it.
    size_t at = meminfo.find("\n" + key + ":");
    if (at == std::string::npos && meminfo.rfind(key + ":", 0) == 0) at = 0;
    if (at == std::string::npos) return 0;
    // The number after the colon is read, so "MemTotal:  16384 kB" gives 16384 × 1024 = 16777216
    // bytes.
    std::istringstream line(meminfo.substr(meminfo.find(':', at) + 1));
    uint64_t kilobytes = 0;
    line >> kilobytes;
    return kilobytes * 1024;
}

}  // namespace

MemoryStatus ReadMemoryStatus() {
    MemoryStatus memory;
    std::ifstream file("/proc/meminfo");
    std::ostringstream content;
    content << file.rdbuf();
    std::string meminfo = content.str();
    memory.totalBytes = MemInfoBytes(meminfo, "MemTotal");
    memory.availableBytes = MemInfoBytes(meminfo, "MemAvailable");
    // A missing or unreadable /proc/meminfo gives a total of 0. Both figures are then replaced, so
    // the pair always comes from one source.
    if (memory.totalBytes == 0) {
        auto pageSize = static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
        memory.totalBytes = static_cast<uint64_t>(sysconf(_SC_PHYS_PAGES)) * pageSize;
        memory.availableBytes = static_cast<uint64_t>(sysconf(_SC_AVPHYS_PAGES)) * pageSize;
    }
    return memory;
}

std::string MemoryStatusLine(const MemoryStatus& memory) {
    // The program title is "Amplora " followed by the login name in upper case.
    std::string title = report::ProgramTitle();
    // Only the text after the first blank is kept. If there is no blank, npos + 1 wraps to 0 and
    // the whole title is used.
    std::string user = title.substr(title.find(' ') + 1);
    return user + "    " +
           report::FormatNumber(static_cast<double>(memory.availableBytes) / kBytesPerMegabyte,
                                "##,###") +
           "Mb RAM Free (from " +
           report::FormatNumber(static_cast<double>(memory.totalBytes) / kBytesPerMegabyte,
                                "##,###") +
           "MB)";
}

}  // namespace amplora::gui
