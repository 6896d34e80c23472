/*
 * Keeps a run's output files in entries_ and its stdout text in standardOutput_. Open registers a
 * file before the work starts, Take hands one entry to each writer, and Commit writes the taken
 * files and the stdout text together, then empties both lists.
 */
#include "cli/run_outputs.hpp"

#include <ostream>
#include <utility>

#include "base/line_ends.hpp"

namespace amplora::cli {

base::WriteResult RunOutputs::Open(const std::string& path) {
    // Empty paths and "-" add no entry and report the default WriteResult.
    if (path.empty() || path == "-") return {};
    // Each OutputFile sits behind a unique_ptr, so a reference returned by Take stays valid when a
    // later emplace_back reallocates entries_.
    Entry& entry = entries_.emplace_back();
    entry.path = path;
    entry.file = std::make_unique<base::OutputFile>(path);
    return entry.file->Status();
}

base::OutputFile& RunOutputs::Take(const std::string& path) {
    for (Entry& entry : entries_) {
        // Several entries for one path are handed out one per Take, in the order they were opened.
        if (entry.path == path && !entry.taken) {
            entry.taken = true;
            return *entry.file;
        }
    }
    Open(path);
    entries_.back().taken = true;
    return *entries_.back().file;
}

void RunOutputs::AddStandardOutput(std::string text, bool crlf) {
    standardOutput_.push_back({std::move(text), crlf});
}

base::WriteResult RunOutputs::Commit(std::ostream& out) {
    std::vector<base::OutputFile*> taken;
    for (Entry& entry : entries_) {
        if (entry.taken) taken.push_back(entry.file.get());
    }
    // The stdout text is written inside the CommitTogether callback; with no stdout text the
    // callback returns an empty WriteResult.
    const base::WriteResult result = base::CommitTogether(taken, [&] {
        if (standardOutput_.empty()) return base::WriteResult{};
        base::OutputFile stream(out);
        for (const Piece& piece : standardOutput_) {
            base::WriteOutputLineEnds(stream.Stream(), piece.text, piece.crlf);
        }
        return stream.Commit();
    });
    // Both lists are cleared whatever the result, so a following run starts empty.
    entries_.clear();
    standardOutput_.clear();
    return result;
}

}  // namespace amplora::cli
