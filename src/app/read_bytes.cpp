/*
 * Reads whole inputs into a string and turns them into sequence text. ReadAllBytes sizes the
 * buffer in advance when the stream can seek, and otherwise reads it in blocks. DecodeInputBytes
 * then replaces compressed bytes with their decoded text and refuses binary data. ReadFileBytes
 * and OpenInputStream send regular files through std::ifstream and other paths through
 * base::ReadInputFile. StreamError words the failure of a stream that OpenInputStream returned.
 */
#include "app/read_bytes.hpp"

#include <sys/mman.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <sstream>

#include "base/binary_text.hpp"
#include "base/input_file.hpp"

namespace amplora::app {
namespace {

// Bytes left between the read position of `in` and its end, or -1 when it cannot seek.
std::streamoff RemainingSize(std::istream& in) {
    // A position of -1 means the stream cannot seek, as with a pipe.
    std::istream::pos_type start = in.tellg();
    if (start == std::istream::pos_type(-1)) {
        // This drops failbit and eofbit but keeps badbit, so the caller can still read the stream
        // block by block.
        in.clear(in.rdstate() & std::ios::badbit);
        return -1;
    }
    in.seekg(0, std::ios::end);
    std::istream::pos_type end = in.tellg();
    // The read position goes back before the check, so a successful probe leaves the stream where
    // it was.
    in.seekg(start);
    if (!in || end == std::istream::pos_type(-1)) {
        in.clear(in.rdstate() & std::ios::badbit);
        in.seekg(start);
        return -1;
    }
    // For example, a position of 100 in a 1100-byte file gives 1000.
    return end - start;
}

// Asks the kernel to back the buffer at `data` with huge pages: a large file's buffer then
// costs a fraction of the page faults, which dominate reading it.
void AdviseHugePages(char* data, size_t size) {
#ifdef MADV_HUGEPAGE
    // The pages are taken as 2 MiB. Begin is rounded up and end rounded down, so only whole huge
    // pages inside the buffer are advised. A 3 MiB buffer starting 1 MiB past a boundary gets the
    // range from 2 MiB to 4 MiB. A buffer smaller than one huge page gets nothing.
    constexpr uintptr_t kHugePage = uintptr_t{1} << 21;
    auto begin = (reinterpret_cast<uintptr_t>(data) + kHugePage - 1) & ~(kHugePage - 1);
    auto end = (reinterpret_cast<uintptr_t>(data) + size) & ~(kHugePage - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data;
    (void)size;
#endif
}

// Appends whatever `in` still delivers, a block at a time.
void AppendRest(std::istream& in, std::string& bytes) {
    constexpr size_t kBlock = size_t{1} << 16;
    while (in) {
        size_t at = bytes.size();
        // The string grows by 64 KiB, then shrinks to what gcount says arrived. The loop ends once
        // a short read sets eofbit and failbit.
        bytes.resize(at + kBlock);
        in.read(bytes.data() + at, static_cast<std::streamsize>(kBlock));
        bytes.resize(at + static_cast<size_t>(in.gcount()));
    }
}

}  // namespace

bool ReadAllBytes(std::istream& in, std::string& bytes) {
    // The buffer is cleared even when the stream is empty or unseekable.
    bytes.clear();
    std::streamoff size = RemainingSize(in);
    // A size of 0 or -1 skips the sized read and leaves everything to AppendRest.
    if (size > 0) {
        auto known = static_cast<size_t>(size);
        // Room for one more byte every eight: lone LF or CR line ends becoming CR LF.
        bytes.reserve(known + known / 8 + 16);
        // The advice comes before resize writes zeros into the buffer, so those first touches can
        // already use huge pages.
        AdviseHugePages(bytes.data(), bytes.capacity());
        bytes.resize(known);
        in.read(bytes.data(), size);
        // A short read trims the string to the bytes actually delivered.
        bytes.resize(static_cast<size_t>(in.gcount()));
    }
    // Peek catches data beyond the measured size and any stream whose size was unknown.
    if (in && in.peek() != std::char_traits<char>::eof()) AppendRest(in, bytes);
    if (in.bad()) return false;
    // Reaching the end leaves eofbit and failbit set; clearing them returns a usable stream while
    // keeping a read error visible.
    in.clear(in.rdstate() & std::ios::badbit);
    return true;
}

bool DecodeInputBytes(std::string& bytes, const std::string& name, std::string& error) {
    if (base::CompressionOf(bytes) != base::Compression::kNone) {
        // The raw bytes move into the string stream, and ReadAllBytes, which clears its target
        // first, fills `bytes` with the decoded text.
        std::istringstream compressed(std::move(bytes));
        base::DecodedInput text(compressed);
        if (!ReadAllBytes(text, bytes)) {
            error = StreamError(text, name);
            return false;
        }
    }
    // The binary test sees the decoded text, so compressed text passes it.
    if (base::LooksLikeBinary(bytes)) {
        error = name + " is not a sequence text file";
        return false;
    }
    return true;
}

bool ReadInputBytes(std::istream& in, const std::string& name, std::string& bytes,
                    std::string& error) {
    if (!ReadAllBytes(in, bytes)) {
        error = "cannot read " + name;
        return false;
    }
    return DecodeInputBytes(bytes, name, error);
}

bool ReadFileBytes(const std::string& path, std::string& bytes, std::string& error) {
    // Paths that base::InputFileProblem objects to are refused before anything is opened.
    if (std::string problem = base::InputFileProblem(path); !problem.empty()) {
        error = "cannot read " + path + ": " + problem;
        return false;
    }
    std::error_code ignored;
    // A path that is not a regular file, or whose status cannot be read, goes through
    // base::ReadInputFile.
    if (!std::filesystem::is_regular_file(path, ignored)) {
        return base::ReadInputFile(path, bytes, error) && DecodeInputBytes(bytes, path, error);
    }
    std::ifstream file(path, std::ios::binary);
    if (!file || !ReadAllBytes(file, bytes)) {
        // The message takes its reason from errno.
        error = "cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    return DecodeInputBytes(bytes, path, error);
}

std::unique_ptr<base::DecodedInput> OpenInputStream(const std::string& path, std::string& error) {
    std::error_code ignored;
    // A regular file is opened directly, so DecodedInput reads it piece by piece. Any other path,
    // or a file that fails to open, is first read whole into memory.
    if (base::InputFileProblem(path).empty() && std::filesystem::is_regular_file(path, ignored)) {
        auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
        if (*file) return std::make_unique<base::DecodedInput>(std::move(file));
    }
    std::string bytes;
    if (!base::ReadInputFile(path, bytes, error)) return nullptr;
    return std::make_unique<base::DecodedInput>(
        std::make_unique<std::istringstream>(std::move(bytes)));
}

std::string StreamError(const base::DecodedInput& in, const std::string& name) {
    const std::string& problem = in.Problem();
    // A stream without a stated problem reports "read error".
    return "cannot read " + name + ": " + (problem.empty() ? "read error" : problem);
}

}  // namespace amplora::app
