#pragma once
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "base/output_file.hpp"

namespace amplora::cli {

// The files one run of a subcommand writes. They are opened before the work starts, so a path
// that cannot be written ends the run at once; the writers fill them as the work goes; and
// they are put in place together when the subcommand succeeds: all of them, or none
// (base::CommitTogether). The report for the standard output is kept and written last, before
// any file is renamed. A file opened but not written is left as it was.
class RunOutputs {
  public:
    // Opens `path` as an output of this run; empty and "-" (the standard output) open nothing.
    base::WriteResult Open(const std::string& path);

    // The output for `path` that was opened and not yet written (opened now if there is none),
    // for one writer; several outputs may name the same path.
    base::OutputFile& Take(const std::string& path);

    // Adds `text` to what the standard output receives at Commit, its line ends written as
    // `crlf` asks (base::WriteOutputLineEnds).
    void AddStandardOutput(std::string text, bool crlf);

    // Writes every output taken and the standard output text to `out`, together; outputs
    // opened but not taken are removed unwritten.
    base::WriteResult Commit(std::ostream& out);

  private:
    struct Entry {
        std::string path;
        std::unique_ptr<base::OutputFile> file;
        bool taken = false;
    };
    std::vector<Entry> entries_;
    struct Piece {
        std::string text;
        bool crlf = false;
    };
    std::vector<Piece> standardOutput_;
};

}  // namespace amplora::cli
