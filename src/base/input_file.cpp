#include "base/input_file.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace amplora::base {
namespace {

// Closes a descriptor when it goes out of scope.
struct Descriptor {
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd;
};

// Appends everything `fd` delivers to `bytes`. `fifo`: the descriptor is a non-blocking FIFO,
// read once its writer has delivered data or closed again (a FIFO whose writer has not opened
// it yet is waited for). False with errno on a read error.
bool ReadRest(int fd, bool fifo, std::string& bytes) {
    constexpr size_t kBlock = size_t{1} << 16;
    for (;;) {
        if (fifo) {
            // Until a writer has come and written or gone, a read would see an end at once.
            pollfd wait{fd, POLLIN, 0};
            if (::poll(&wait, 1, -1) < 0) {
                if (errno == EINTR) continue;
                return false;
            }
        }
        if (bytes.capacity() == bytes.size()) bytes.reserve(bytes.size() * 2 + kBlock);
        const size_t at = bytes.size();
        bytes.resize(bytes.capacity());
        const ssize_t count = ::read(fd, bytes.data() + at, bytes.size() - at);
        bytes.resize(at + (count > 0 ? static_cast<size_t>(count) : 0));
        if (count == 0) return true;
        if (count < 0 && errno != EINTR && !(errno == EAGAIN && fifo)) return false;
    }
}

}  // namespace

std::string InputFileProblem(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::strerror(errno);
    if (S_ISDIR(status.st_mode)) return std::strerror(EISDIR);
    if (!S_ISREG(status.st_mode) && !S_ISFIFO(status.st_mode)) return "Not a regular file";
    return {};
}

bool ReadInputFile(const std::filesystem::path& path, std::string& bytes, std::string& error) {
    bytes.clear();
    auto fail = [&](const std::string& reason) {
        error = "cannot read " + path.string() + ": " + reason;
        return false;
    };
    if (std::string problem = InputFileProblem(path); !problem.empty()) return fail(problem);
    // Non-blocking, so that a device is refused without waiting on it (a FIFO is waited for
    // while it is read).
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (file.fd < 0 || ::fstat(file.fd, &status) != 0) return fail(std::strerror(errno));
    const bool fifo = S_ISFIFO(status.st_mode);
    if (!fifo && !S_ISREG(status.st_mode)) return fail("Not a regular file");
    if (!fifo) {
        ::fcntl(file.fd, F_SETFL, ::fcntl(file.fd, F_GETFL) & ~O_NONBLOCK);
        const auto size = static_cast<size_t>(status.st_size);
        bytes.reserve(size + size / 8 + 16);
    }
    if (!ReadRest(file.fd, fifo, bytes)) return fail(std::strerror(errno));
    return true;
}

}  // namespace amplora::base
