#pragma once
#include "app/workspace.hpp"
#include "cli/common_options.hpp"

namespace amplora::cli {

// Reads a subcommand's sequences into `ws` the way the main window reads its sequence box:
// the FILE texts joined with a line break between two files (`-` or no file: stdin), the
// example with --example, the line reader with --load-to-memory; --protein selects the
// molecule type. Files are read decompressed when compressed; a cut or corrupt compressed
// file, or one that holds no text, ends the run. Records left out for lack of room are noted on
// the error stream, and so is, for `use` kNucleotides, a text read as DNA & RNA that looks like
// protein. For `use` kAsRead the text is kept in the box (never interpreted as it is read), so
// that the records can be written back as they were read (app::RecordsAsRead). Returns 0, 1
// when a file cannot be read, 2 when --example is combined with files (one-line message).
enum class SequenceUse { kAny, kNucleotides, kAsRead };
int LoadWorkspace(CliContext& ctx, app::Workspace& ws, SequenceUse use = SequenceUse::kAny);

// True when `ws` holds no sequence to work on, after the one note "amplora: no sequences; nothing
// written" on the error stream: the subcommand then ends with exit status 0 and writes nothing.
bool NoSequences(CliContext& ctx, const app::Workspace& ws);

}  // namespace amplora::cli
