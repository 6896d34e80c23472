#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "base/output_file.hpp"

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

// Writes a report text to `-o FILE` or to the output stream, with LF line ends (CR LF with
// --crlf), whole or not at all (base::OutputFile). Returns 0, or 1 with a one-line message on
// the error stream when the file or the output stream cannot be written.
int WriteReport(CliContext& ctx, const std::string& text);

// Writes `text` to `path` with the report line ends, as WriteReport does; returns 0 or 1.
int WriteTextFile(CliContext& ctx, const std::string& path, const std::string& text);

// 0 for a write that succeeded; else 1, with its one-line message on the error stream.
int ReportWrite(CliContext& ctx, const base::WriteResult& result);

}  // namespace amplora::cli
