/*
 * Writes one output whole or not at all. ResolveTarget follows symbolic links and chooses a mode.
 * In Replace mode (an existing regular file, or a missing one) the data goes to a temporary
 * sibling that Commit renames over the target. In Direct mode (devices, FIFOs, descriptor paths)
 * the data is written in place. State owns the descriptor and a DescriptorBuffer that checks every
 * write and keeps the first errno, which Status, Prepare and Commit report. The calls run in
 * order: the constructor opens, the caller writes to Stream, Prepare flushes, syncs and closes,
 * and Commit renames; the prepared and done flags make repeated calls return stored results.
 */
#include "base/output_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <ostream>
#include <streambuf>
#include <vector>

#include "base/temporary_files.hpp"

namespace amplora::base {
namespace fs = std::filesystem;
namespace {

// A stream buffer over a file descriptor whose every write is checked; the first failure's
// errno is kept and every later write fails.
class DescriptorBuffer : public std::streambuf {
  public:
    // The put area spans the whole 64 KiB buffer, and characters collect there until overflow,
    // sync or a large xsputn drains them.
    DescriptorBuffer() : buffer_(kSize) { setp(buffer_.data(), buffer_.data() + kSize); }

    void Attach(int fd) { fd_ = fd; }
    void Fail(int error) { error_ = error; }
    int Error() const { return error_; }

  protected:
    // Draining first empties the buffer, so ch always fits afterwards; returning eof makes the
    // ostream set badbit.
    int_type overflow(int_type ch) override {
        if (!Drain()) return traits_type::eof();
        if (!traits_type::eq_int_type(ch, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(ch);
            pbump(1);
        }
        return traits_type::not_eof(ch);
    }

    int sync() override { return Drain() ? 0 : -1; }

    // A piece that fits is copied into the buffer. A piece that does not fit drains the buffer
    // first, and one of 64 KiB or more then goes straight to write without a copy. Returning less
    // than count marks the stream bad.
    std::streamsize xsputn(const char* data, std::streamsize count) override {
        const auto room = static_cast<std::streamsize>(epptr() - pptr());
        if (count > room) {
            if (!Drain()) return 0;
            if (count >= static_cast<std::streamsize>(kSize)) {
                return WriteAll(data, static_cast<size_t>(count)) ? count : 0;
            }
        }
        std::memcpy(pptr(), data, static_cast<size_t>(count));
        pbump(static_cast<int>(count));
        return count;
    }

  private:
    static constexpr size_t kSize = size_t{1} << 16;

    bool Drain() {
        const auto pending = static_cast<size_t>(pptr() - pbase());
        // The put area is reset even when the write fails, so the bytes of a failed drain are
        // dropped, not retried.
        setp(buffer_.data(), buffer_.data() + kSize);
        return WriteAll(buffer_.data(), pending);
    }

    bool WriteAll(const char* data, size_t count) {
        // Once an error is kept, write is never called again, so the first errno is the one
        // reported.
        if (error_ != 0) return false;
        while (count > 0) {
            const ssize_t written = ::write(fd_, data, count);
            if (written < 0) {
                // A write interrupted by a signal is retried, and a short write loops on the rest.
                if (errno == EINTR) continue;
                error_ = errno;
                return false;
            }
            data += written;
            count -= static_cast<size_t>(written);
        }
        return true;
    }

    std::vector<char> buffer_;
    int fd_ = -1;
    int error_ = 0;
};

enum class Mode { Stream, Replace, Direct };

// How a target path is written, once its symbolic links are followed.
struct Target {
    // ResolveTarget leaves this default for a missing file, so a new file is also made through a
    // temporary file and a rename.
    Mode mode = Mode::Replace;
    fs::path file;        // the file to replace, or the path to open directly
    int standardFd = -1;  // /dev/stdout, /dev/fd/N: the descriptor written through
    bool exists = false;  // a regular file is there (its status in `status`)
    struct stat status {};
};

// The descriptor a path such as /dev/stdout or /dev/fd/3 names, or -1.
int StandardDescriptor(const std::string& path) {
    if (path == "/dev/stdout") return STDOUT_FILENO;
    if (path == "/dev/stderr") return STDERR_FILENO;
    for (std::string_view prefix : {"/dev/fd/", "/proc/self/fd/"}) {
        // "/dev/fd/3" gives 3. A bare prefix, or trailing text as in "/dev/fd/3x", gives -1.
        if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) continue;
        int fd = -1;
        const char* last = path.data() + path.size();
        auto [end, error] = std::from_chars(path.data() + prefix.size(), last, fd);
        if (error == std::errc() && end == last) return fd;
    }
    return -1;
}

bool FolderExists(const fs::path& folder) {
    struct stat status {};
    return ::stat(folder.empty() ? "." : folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Decides how `given` is written; false with `reason` when it cannot be.
bool ResolveTarget(const fs::path& given, Target& target, std::string& reason) {
    target.file = given;
    if ((target.standardFd = StandardDescriptor(given.string())) >= 0) {
        target.mode = Mode::Direct;
        return true;
    }
    fs::path path = given;
    // After 40 links without reaching a non-link, the result is ELOOP.
    constexpr int kMaxLinks = 40;
    for (int link = 0; link < kMaxLinks; ++link) {
        struct stat status {};
        // lstat reports a link as a link, so the loop can follow it one step at a time.
        if (::lstat(path.c_str(), &status) != 0) {
            if (errno != ENOENT) {
                reason = std::strerror(errno);
                return false;
            }
            // For a bare name such as "out.txt" the parent is empty, and FolderExists checks ".".
            if (!FolderExists(path.parent_path())) {
                reason = "the folder " + path.parent_path().string() + " does not exist";
                return false;
            }
            target.file = path;
            return true;
        }
        if (S_ISLNK(status.st_mode)) {
            std::error_code error;
            const fs::path next = fs::read_symlink(path, error);
            if (error) {
                reason = error.message();
                return false;
            }
            // A relative link is resolved against the link's folder: link "a/b" pointing to "../c"
            // becomes "a/../c".
            path = next.is_absolute() ? next : path.parent_path() / next;
            // Links into /proc (such as /dev/stdout's) name open descriptors, not files.
            if (path.string().rfind("/proc/", 0) == 0) {
                target.mode = Mode::Direct;
                return true;
            }
            continue;
        }
        if (S_ISDIR(status.st_mode)) {
            reason = std::strerror(EISDIR);
            return false;
        }
        target.file = path;
        target.exists = S_ISREG(status.st_mode);
        target.status = status;
        // An existing entry that is not a regular file, such as a device, FIFO or socket, is
        // written in place.
        target.mode = target.exists ? Mode::Replace : Mode::Direct;
        return true;
    }
    reason = std::strerror(ELOOP);
    return false;
}

// A new file beside `file` with a name no other file has: "." + name + ".XXXXXXXX.tmp".
int CreateTemporary(const fs::path& file, std::string& tempPath) {
    // The counter is shared by every OutputFile in the process, so two outputs for one target in
    // the same run get different names.
    static std::atomic<unsigned> counter{0};
    constexpr size_t kMaxBaseName = 200;  // room for the suffix within a file name's limit
    const std::string base = file.filename().string().substr(0, kMaxBaseName);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const unsigned unique = (static_cast<unsigned>(::getpid()) * 2654435761u) ^
                                (counter.fetch_add(1) * 40503u) ^ static_cast<unsigned>(attempt);
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%08x.tmp", unique);
        // A target "dir/out.txt" gives a temporary file such as "dir/.out.txt.0000abcd.tmp".
        tempPath = (file.parent_path() / ("." + base + suffix)).string();
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // O_EXCL refuses an existing name; only that collision is retried, while any other failure
        // returns -1 with its errno.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

std::string Describe(int error) {
    return error != 0 ? std::strerror(error) : "write error";
}

}  // namespace

struct OutputFile::State {
    State() : stream(&buffer) {}

    Mode mode = Mode::Stream;
    std::string name;  // the output as messages name it
    Target target;
    std::string tempPath;  // Replace: the temporary file
    int fd = -1;
    std::string openError;  // why the output cannot be written at all
    DescriptorBuffer buffer;
    std::ostream stream;
    std::ostream* external = nullptr;
    bool prepared = false;
    WriteResult preparation;  // the outcome of Prepare, once it ran
    bool done = false;

    WriteResult Failure(const std::string& reason) const {
        return WriteResult::Failure("cannot write " + name + ": " + reason);
    }

    bool Open(const fs::path& given) {
        if (!ResolveTarget(given, target, openError)) return false;
        mode = target.mode;
        if (mode == Mode::Direct) {
            // The standard descriptor is duplicated, so closing fd later leaves the original open.
            // A path is opened without O_CREAT or O_TRUNC.
            fd = target.standardFd >= 0
                     ? ::fcntl(target.standardFd, F_DUPFD_CLOEXEC, 0)
                     : ::open(target.file.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        } else if (target.exists && ::access(target.file.c_str(), W_OK) != 0) {
            // A read-only earlier file is refused here; the errno left by access becomes
            // openError.
            fd = -1;
        } else {
            fd = CreateTemporary(target.file, tempPath);
            if (fd >= 0) {
                // The file is registered at once, so a signal from here on removes it.
                RemoveOnSignal(tempPath);
                KeepOwnerAndPermissions();
            }
        }
        if (fd < 0) {
            openError = std::strerror(errno);
            tempPath.clear();
            return false;
        }
        buffer.Attach(fd);
        return true;
    }

    void KeepOwnerAndPermissions() {
        // Only an earlier file's owner and mode are copied; a new target keeps the mode open gave
        // it under the umask.
        if (!target.exists) return;
        const struct stat& earlier = target.status;
        if (earlier.st_uid != ::geteuid() || earlier.st_gid != ::getegid()) {
            // Allowed to root (and for the group to the group's members); otherwise the new
            // file is the user's own, as any editor's would be.
            (void)!::fchown(fd, earlier.st_uid, earlier.st_gid);
        }
        ::fchmod(fd, earlier.st_mode & 07777);
    }

    // Closes the descriptor and removes the temporary file, if any.
    void Discard() {
        // This runs from the destructor, after a failed Prepare and after a failed rename. It
        // unlinks first, then unregisters, so the signal handler never sees a path already gone.
        if (fd >= 0) ::close(fd);
        fd = -1;
        if (!tempPath.empty()) {
            ::unlink(tempPath.c_str());
            KeepOnSignal(tempPath);
            tempPath.clear();
        }
    }

    // Flushes, checks and syncs; for a regular file the temporary file then waits, closed, for
    // its rename.
    WriteResult PrepareFile() {
        if (!openError.empty()) return Failure(openError);
        // The flush reaches sync and so Drain; checking the buffer's error too catches a write
        // that failed earlier.
        if (!stream.flush() || buffer.Error() != 0) return Failure(Describe(buffer.Error()));
        // Only the temporary file is synced, so its data is on disk before the rename makes it the
        // target.
        if (mode == Mode::Replace && ::fsync(fd) != 0) return Failure(Describe(errno));
        const int closing = ::close(fd);
        fd = -1;
        // EINTR from close counts as success; fd is cleared either way, so Discard never closes it
        // twice.
        if (closing != 0 && errno != EINTR) return Failure(Describe(errno));
        return {};
    }

    WriteResult RenameFile() {
        if (mode != Mode::Replace) return {};
        // POSIX rename replaces an existing target in one step, so readers see the old file or the
        // new one whole.
        if (::rename(tempPath.c_str(), target.file.c_str()) != 0) return Failure(Describe(errno));
        // After the rename the temporary name no longer exists; unregistering it and clearing
        // tempPath keeps the signal handler and Discard away from the committed file.
        KeepOnSignal(tempPath);
        tempPath.clear();
        return {};
    }
};

OutputFile::OutputFile(const fs::path& target) : state_(std::make_unique<State>()) {
    state_->name = target.string();
    // With badbit set, every write is dropped, and Status reports openError.
    if (!state_->Open(target)) state_->stream.setstate(std::ios::badbit);
}

OutputFile::OutputFile(std::ostream& stream, std::string name) : state_(std::make_unique<State>()) {
    state_->name = std::move(name);
    state_->external = &stream;
    // Status describes a failed external stream by errno, so starting at 0 gives "write error"
    // when no system call failed.
    errno = 0;
}

OutputFile::~OutputFile() {
    // The target stays untouched; only the descriptor and any temporary file go.
    if (!state_->done) state_->Discard();
}

WriteResult OutputFile::Status() const {
    const State& s = *state_;
    if (!s.openError.empty()) return s.Failure(s.openError);
    if (s.external != nullptr) {
        return s.external->fail() ? s.Failure(Describe(errno)) : WriteResult{};
    }
    return s.buffer.Error() != 0 ? s.Failure(Describe(s.buffer.Error())) : WriteResult{};
}

std::ostream& OutputFile::Stream() {
    return state_->external != nullptr ? *state_->external : state_->stream;
}

fs::path OutputFile::WritePath() const {
    const State& s = *state_;
    if (s.external != nullptr || !s.openError.empty()) return {};
    // In Replace mode the library writes the temporary file; in Direct mode it writes the target
    // itself.
    return s.mode == Mode::Replace ? fs::path(s.tempPath) : s.target.file;
}

WriteResult OutputFile::Prepare() {
    State& s = *state_;
    // A later call returns the stored outcome; once committed, it returns Status.
    if (s.prepared || s.done) return s.done ? Status() : s.preparation;
    s.prepared = true;
    if (s.external != nullptr) {
        s.external->flush();
        s.preparation = Status();
    } else {
        s.preparation = s.PrepareFile();
        // A failed preparation discards the temporary file at once, rather than leaving it until
        // the object is destroyed.
        if (!s.preparation) s.Discard();
    }
    return s.preparation;
}

bool OutputFile::Replaces() const {
    return state_->external == nullptr && state_->mode == Mode::Replace;
}

WriteResult OutputFile::Commit() {
    State& s = *state_;
    if (s.done) return Status();
    WriteResult result = Prepare();
    // done is set before the rename, so a second Commit only reports Status and the destructor
    // leaves the file alone.
    s.done = true;
    if (!result || s.external != nullptr) return result;
    result = s.RenameFile();
    if (!result) s.Discard();
    return result;
}

WriteResult CommitTogether(const std::vector<OutputFile*>& outputs,
                           const std::function<WriteResult()>& beforeRename) {
    // For outputs [a FIFO, a.txt], a.txt is prepared in the first pass and the FIFO in the second.
    for (const bool replacing : {true, false}) {
        for (OutputFile* output : outputs) {
            if (output->Replaces() != replacing) continue;
            if (WriteResult prepared = output->Prepare(); !prepared) return prepared;
        }
    }
    if (beforeRename) {
        if (WriteResult last = beforeRename(); !last) return last;
    }
    // Each Commit's Prepare returns the stored result, so this loop only renames.
    for (OutputFile* output : outputs) {
        if (WriteResult committed = output->Commit(); !committed) return committed;
    }
    return {};
}

WriteResult CheckOutputPath(const fs::path& target) {
    Target resolved;
    std::string reason;
    auto failure = [&](const std::string& why) {
        return WriteResult::Failure("cannot write " + target.string() + ": " + why);
    };
    if (!ResolveTarget(target, resolved, reason)) return failure(reason);
    // Descriptor paths skip the access checks.
    if (resolved.standardFd >= 0) return {};
    const bool present = resolved.exists || resolved.mode == Mode::Direct;
    // An existing target is probed itself, and a new one through its folder.
    fs::path probe = present ? resolved.file : resolved.file.parent_path();
    if (probe.empty()) probe = ".";
    if (::access(probe.c_str(), W_OK) != 0) return failure(std::strerror(errno));
    // Replace also needs the folder to be writable, to create the temporary file and rename it.
    if (resolved.mode == Mode::Replace) {
        fs::path folder = resolved.file.parent_path();
        if (folder.empty()) folder = ".";
        if (::access(folder.c_str(), W_OK) != 0) return failure(std::strerror(errno));
    }
    return {};
}

WriteResult WriteWholeFile(const fs::path& target, std::string_view text) {
    OutputFile out(target);
    // When opening failed, the stream is bad, this write is dropped, and Commit returns the open
    // error.
    out.Stream().write(text.data(), static_cast<std::streamsize>(text.size()));
    return out.Commit();
}

}  // namespace amplora::base
