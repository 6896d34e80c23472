#include "app/memory_status.hpp"

#include <unistd.h>

#include "report/number_format.hpp"
#include "report/stamp.hpp"

namespace amplora::app {
namespace {

std::string Megabytes(uint64_t bytes) {
    return report::FormatNumber(static_cast<double>(bytes / 1024 / 1024), "##,###");
}

uint64_t PagesInBytes(long pages) {
    long pageSize = sysconf(_SC_PAGESIZE);
    if (pages < 0 || pageSize < 0) return 0;
    return static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize);
}

}  // namespace

std::string MemoryStatusText(std::string_view userUpper, uint64_t availableBytes,
                             uint64_t totalBytes) {
    return std::string(userUpper) + "    " + Megabytes(availableBytes) + "Mb RAM Free (from " +
           Megabytes(totalBytes) + "MB)";
}

std::string MemoryStatusNow() {
    constexpr std::string_view kProduct = "Amplora ";
    std::string user = report::ProgramTitle();
    if (user.starts_with(kProduct)) user.erase(0, kProduct.size());
    return MemoryStatusText(user, PagesInBytes(sysconf(_SC_AVPHYS_PAGES)),
                            PagesInBytes(sysconf(_SC_PHYS_PAGES)));
}

}  // namespace amplora::app
