#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "base/output_file.hpp"
#include "cli/run_outputs.hpp"

namespace amplora::cli {

// The options shared by the subcommands (see `amplora SUBCOMMAND --help`); each subcommand
// takes the groups of them it uses.
struct CommonOptions {
    std::vector<std::string> files;
    bool example = false;
    bool protein = false;
    bool loadToMemory = false;
    std::string settingsFile;
    bool defaults = false;
    std::string output;
    std::string xmlFile;
    std::string xlsxFile;
    bool info = true;
    bool showLength = false;
    int32_t threads = 0;  // 0: the machine's cores
    bool crlf = false;
    bool quiet = false;
};

// What a subcommand works with: its options and the three standard streams.
struct CliContext {
    CommonOptions common;
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    // What the command is doing now, as "not enough memory to ..." names it.
    std::string step = "run the command";
    // The options naming output files beyond -o, --xml and --xlsx (AddOutputOption).
    std::vector<const std::string*> outputOptions{};
    // The files the run writes, committed together when it succeeds.
    RunOutputs outputs{};
};

// Groups of common options, combined with | for AddCommonOptions.
enum CommonGroup : unsigned {
    kInput = 1u << 0,       // FILE..., --example, --protein, --load-to-memory
    kSettings = 1u << 1,    // --settings FILE, --defaults
    kOutput = 1u << 2,      // -o FILE, --crlf
    kXml = 1u << 3,         // --xml FILE
    kXlsx = 1u << 4,        // --xlsx FILE
    kInfo = 1u << 5,        // --info / --no-info
    kShowLength = 1u << 6,  // --show-length
    kThreads = 1u << 7,     // --threads N
    kQuiet = 1u << 8,       // -q
};

// Adds the common options of `groups` to a subcommand.
void AddCommonOptions(CLI::App& sub, CommonOptions& options, unsigned groups);

// An option `name FILE` naming an output file of the run: it is opened with -o, --xml and
// --xlsx before the work starts (OpenOutputs) and written with them.
CLI::Option* AddOutputOption(CLI::App& sub, CliContext& ctx, const std::string& name,
                             std::string& target, const std::string& description);

// --threads above base::MaxWorkers() runs with that many, after a correction note.
void CapThreads(CliContext& ctx);

// Opens every output file the parsed options name (RunOutputs::Open), before the work. Returns
// 0, or 1 with a one-line message naming the first that cannot be written.
int OpenOutputs(CliContext& ctx);

// Hands a report text to `-o FILE` or to the output stream, with LF line ends (CR LF with
// --crlf). The run's outputs are written when the subcommand succeeds (CommitOutputs).
// Returns 0, or 1 with a one-line message when the file cannot be written.
int WriteReport(CliContext& ctx, std::string text);

// Hands `text` to the output file `path` with the report line ends, as WriteReport does;
// returns 0 or 1.
int WriteTextFile(CliContext& ctx, const std::string& path, const std::string& text);

// Writes the run's outputs together (RunOutputs::Commit); returns 0, or 1 with a one-line
// message, and then no output file was replaced.
int CommitOutputs(CliContext& ctx);

// 0 for a write that succeeded; else 1, with its one-line message on the error stream.
int ReportWrite(CliContext& ctx, const base::WriteResult& result);

}  // namespace amplora::cli
