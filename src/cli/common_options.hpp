#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace amplora::cli {

// The options every subcommand takes (see `amplora --help`).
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
    bool showParameters = false;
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
};

// Adds the common options to a subcommand.
void AddCommonOptions(CLI::App& sub, CommonOptions& options);

// Writes a report text to `-o FILE` or to the output stream, with LF line ends (CR LF with
// --crlf). Returns 0, or 1 with a message on the error stream when the file can't be written.
int WriteReport(CliContext& ctx, const std::string& text);

// Writes `text` to `path` with the report line ends; returns 0, or 1 with a message.
int WriteTextFile(CliContext& ctx, const std::string& path, const std::string& text);

}  // namespace amplora::cli
