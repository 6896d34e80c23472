/*
 * Produces the memory line of the second status bar. ReadMemoryStatus parses /proc/meminfo through
 * ParseMemInfo and falls back to sysconf page counts when no total is found. MemoryStatusText
 * formats both figures in megabytes, and MemoryStatusNow joins them with the name taken from the
 * program title.
 */
#include "app/memory_status.hpp"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "report/number_format.hpp"
#include "report/stamp.hpp"

namespace amplora::app {
namespace {

constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

std::string Megabytes(uint64_t bytes) {
    return report::FormatNumber(static_cast<double>(bytes) / kBytesPerMegabyte, "##,###");
}

// The value in kB of the meminfo line `key`, in bytes; 0 when the line is missing.
uint64_t MemInfoBytes(std::string_view meminfo, std::string_view key) {
    for (size_t start = 0; start < meminfo.size();) {
        // A last line without a newline ends at the text's end; `start` then passes the size and
        // ends the loop.
        const size_t end = std::min(meminfo.find('\n', start), meminfo.size());
        std::string_view line = meminfo.substr(start, end - start);
        start = end + 1;
        // The key must be followed directly by a colon, so a line whose name merely begins with
        // the key is skipped.
        if (!line.starts_with(key) || line.substr(key.size(), 1) != ":") continue;
        line.remove_prefix(key.size() + 1);
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        uint64_t kilobytes = 0;
        // A value that fails to parse stays 0. "MemTotal:   16303120 kB" gives 16694394880 bytes.
        std::from_chars(line.data(), line.data() + line.size(), kilobytes);
        return kilobytes * 1024;
    }
    return 0;
}

uint64_t PagesInBytes(long pages) {
    long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf returns -1 on failure, which becomes 0 rather than a huge unsigned product.
    if (pages < 0 || pageSize < 0) return 0;
    return static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize);
}

}  // namespace

MemoryStatus ParseMemInfo(std::string_view meminfo) {
    return {MemInfoBytes(meminfo, "MemTotal"), MemInfoBytes(meminfo, "MemAvailable")};
}

MemoryStatus ReadMemoryStatus() {
    std::ifstream file("/proc/meminfo");
    std::ostringstream content;
    content << file.rdbuf();
    MemoryStatus memory = ParseMemInfo(content.str());
    // A zero total, as when the file cannot be read, switches to page counts.
    if (memory.totalBytes == 0) {
        memory = {PagesInBytes(sysconf(_SC_PHYS_PAGES)), PagesInBytes(sysconf(_SC_AVPHYS_PAGES))};
    }
    return memory;
}

std::string MemoryStatusText(std::string_view userUpper, const MemoryStatus& memory) {
    return std::string(userUpper) + "    " + Megabytes(memory.availableBytes) +
           "Mb RAM Free (from " + Megabytes(memory.totalBytes) + "MB)";
}

std::string MemoryStatusNow() {
    constexpr std::string_view kProduct = "Amplora ";
    std::string user = report::ProgramTitle();
    // Only a leading "Amplora " is removed; any other title is used whole.
    if (user.starts_with(kProduct)) user.erase(0, kProduct.size());
    return MemoryStatusText(user, ReadMemoryStatus());
}

}  // namespace amplora::app
