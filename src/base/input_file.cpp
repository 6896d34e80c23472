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

// Appends everything `fd` delivers to `bytes`. `fifo`: the descriptor is a non-blocking FIFO;
// an end before any writer appeared sets `noWriter`. False with errno on a read error.
bool ReadRest(int fd, bool fifo, std::string& bytes, bool& noWriter) {
    constexpr size_t kBlock = size_t{1} << 16;
    bool writerSeen = false;
    for (;;) {
        if (bytes.capacity() == bytes.size()) bytes.reserve(bytes.size() * 2 + kBlock);
        const size_t at = bytes.size();
        bytes.resize(bytes.capacity());
        const ssize_t count = ::read(fd, bytes.data() + at, bytes.size() - at);
        bytes.resize(at + (count > 0 ? static_cast<size_t>(count) : 0));
        if (count > 0) {
            writerSeen = true;
        } else if (count == 0) {
            noWriter = fifo && !writerSeen && bytes.empty();
            return true;
        } else if (errno == EAGAIN && fifo) {
            writerSeen = true;  // a writer holds the FIFO open; wait for its data
            pollfd wait{fd, POLLIN, 0};
            ::poll(&wait, 1, -1);
        } else if (errno != EINTR) {
            return false;
        }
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
    // Non-blocking, so that opening a FIFO does not wait for a writer.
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
    bool noWriter = false;
    if (!ReadRest(file.fd, fifo, bytes, noWriter)) return fail(std::strerror(errno));
    if (noWriter) return fail("no program writes to this FIFO");
    return true;
}

}  // namespace amplora::base
