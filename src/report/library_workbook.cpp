#include "report/library_workbook.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>

#include "report/report_time.hpp"

namespace amplora::report {
namespace {

// While it lives, the standard error (descriptor 2) goes to /dev/null, so that the library's
// prints do not reach the user's messages. One at a time: the descriptor is the process's.
class QuietStandardError {
  public:
    QuietStandardError() : lock_(Mutex()) {
        std::fflush(stderr);
        saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStandardError() {
        std::fflush(stderr);
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
    std::lock_guard<std::mutex> lock_;
    int saved_ = -1;
};

}  // namespace

lxw_workbook* NewLibraryWorkbook(const std::string& path, bool constantMemory) {
    QuietStandardError quiet;
    lxw_workbook_options options = {};
    options.constant_memory = constantMemory ? LXW_TRUE : LXW_FALSE;
    lxw_workbook* workbook = workbook_new_opt(path.c_str(), &options);
    if (workbook == nullptr) return nullptr;
    lxw_doc_properties properties = {};
    properties.created = ReportTime();
    workbook_set_properties(workbook, &properties);
    return workbook;
}

lxw_error CloseLibraryWorkbook(lxw_workbook* workbook) {
    QuietStandardError quiet;
    return workbook_close(workbook);
}

}  // namespace amplora::report
