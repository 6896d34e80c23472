#pragma once
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace amplora::base {

// The outcome of a write: success, or a one-line message that names the output and the reason,
// such as "cannot write out.txt: No space left on device".
struct WriteResult {
    bool ok = true;
    std::string message;

    explicit operator bool() const { return ok; }
    static WriteResult Failure(std::string message) { return {false, std::move(message)}; }
};

// One output of the program, written whole or not at all. Use it for every report, document,
// spreadsheet and settings file the program writes:
//
//     base::OutputFile out(path);            // or base::OutputFile out(std::cout);
//     if (!out.Status()) return Fail(out.Status().message);   // optional early check
//     out.Stream() << text;
//     if (base::WriteResult done = out.Commit(); !done) return Fail(done.message);
//
// The target decides how it is written:
// - a regular file, or a missing one in an existing folder: a temporary file is made in the
//   same folder and Commit renames it over the target; an earlier file keeps its permissions
//   (and, where allowed, its owner); a read-only earlier file is refused as the shell refuses it;
// - a symbolic link: its final target is written that way; the link stays a link;
// - anything else (a device, a FIFO, /dev/stdout, /dev/fd/N): written directly, never renamed
//   over and never replaced by a regular file;
// - a directory, or a folder that does not exist: an error naming it; no folder is created.
// Every write is checked, and so is the final flush (of a stream too, so a full disk behind
// the standard output is seen). The first failure is kept: the stream goes bad, later writes
// are dropped, and Status and Commit return it. Until Commit succeeds the target is untouched:
// the temporary file is removed when the object is destroyed uncommitted, when Commit fails,
// and when SIGINT, SIGTERM, SIGHUP or SIGXFSZ ends the program (see temporary_files.hpp).
// Not copyable; one thread writes one OutputFile.
class OutputFile {
  public:
    // Opens `target` for writing (the temporary file is made now, so a path that cannot be
    // written fails at once, before any long work).
    explicit OutputFile(const std::filesystem::path& target);
    // Writes to `stream` (the standard output, or a string stream in tests); `name` is what
    // the messages call it.
    explicit OutputFile(std::ostream& stream, std::string name = "the standard output");
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Success so far, or the first failure (opening or writing).
    WriteResult Status() const;

    // Where the content goes. Buffered; nothing reaches a file target before Commit.
    std::ostream& Stream();

    // For a library that writes a file by its name (the spreadsheet library): the path it
    // should create or overwrite; Commit then puts it in place. Write nothing to Stream() then.
    // Empty for a stream output.
    std::filesystem::path WritePath() const;

    // Flushes and checks everything written and (for a regular file) syncs the temporary file,
    // without putting it in place: the target is still untouched, and a failure is final.
    // For outputs committed together (CommitTogether); Commit calls it when it was not called.
    WriteResult Prepare();

    // True when Commit renames a temporary file over the target (a regular file's output);
    // false for a device, a FIFO or a stream, which are written directly.
    bool Replaces() const;

    // Prepares the output, then (for a regular file) renames the temporary file over the
    // target. Call once; returns the outcome.
    WriteResult Commit();

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// Commits the outputs of one run together, all of them or none: every output is prepared,
// those replacing a regular file first and then the devices and FIFOs (written directly);
// then `beforeRename` runs (a last output written directly, such as the standard output);
// only when all of that succeeded is any temporary file renamed over its target. The first
// failure is returned; after it no target is replaced (a rename that fails part-way, which
// only a folder changed under the program can cause, leaves the earlier ones in place).
WriteResult CommitTogether(const std::vector<OutputFile*>& outputs,
                           const std::function<WriteResult()>& beforeRename = {});

// Checks, without creating anything, that `target` looks writable as an OutputFile would
// write it: its folder exists, it is not a directory, and it or its folder allows writing.
// For a check before long work; the real write can still fail.
WriteResult CheckOutputPath(const std::filesystem::path& target);

// Writes `text` to `target` whole (OutputFile, then Commit).
WriteResult WriteWholeFile(const std::filesystem::path& target, std::string_view text);

}  // namespace amplora::base
