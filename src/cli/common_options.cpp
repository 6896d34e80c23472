/*
 * Adds the option groups shared by the subcommands and routes their outputs. It keeps three rules.
 * Every output file is opened first, through OpenOutputs, before the work starts. Reports are
 * handed to ctx.outputs as they are made. CommitOutputs then writes all of them together.
 * ReportWrite turns any write result into an exit status, printing one error line when the write
 * failed.
 */
#include "cli/common_options.hpp"

#include <algorithm>
#include <ostream>
#include <utility>

#include "base/line_ends.hpp"
#include "base/output_file.hpp"
#include "base/thread_limit.hpp"
#include "cli/help_format.hpp"
#include "cli/number_options.hpp"
#include "settings/settings_model.hpp"

namespace amplora::cli {

// `groups` is a bitwise OR of CommonGroup values, and each set bit adds its options. For example,
// kInput | kOutput adds FILE, --example, --protein, --load-to-memory, -o and --crlf.
void AddCommonOptions(CLI::App& sub, CommonOptions& o, unsigned groups) {
    if (groups & kInput) {
        sub.add_option("FILE", o.files,
                       "sequence files, joined as the sequence box text; - is stdin")
            ->type_name("");
        sub.add_flag("--example", o.example, "use the built-in example sequence");
        sub.add_flag("--protein", o.protein, "molecule type Protein instead of DNA & RNA");
        sub.add_flag("--load-to-memory", o.loadToMemory, "read the files line by line into memory");
    }
    if (groups & kSettings) {
        sub.add_option("--settings", o.settingsFile, "read this ampl.ini")->type_name("FILE");
        sub.add_flag("--defaults", o.defaults, "ignore every settings file");
    }
    if (groups & kOutput) {
        sub.add_option("-o", o.output, "write the output to FILE instead of stdout")
            ->type_name("FILE");
        sub.add_flag("--crlf", o.crlf, "write CR LF line ends");
    }
    if (groups & kXml) {
        sub.add_option("--xml", o.xmlFile, "write the XML report to FILE")->type_name("FILE");
    }
    if (groups & kXlsx) {
        sub.add_option("--xlsx", o.xlsxFile, "write the spreadsheet report to FILE")
            ->type_name("FILE");
    }
    if (groups & kInfo) {
        // Adds the on/off pair --info and --no-info for o.info, which defaults to true.
        AddOnOffFlag(sub, "info", o.info, "header lines in reports");
    }
    if (groups & kShowLength) sub.add_flag("--show-length", o.showLength, "show fragment lengths");
    if (groups & kThreads) {
        Numeric(sub.add_option("--threads", o.threads,
                               "worker threads; 0: the machine's cores; at most 4 a core"),
                "N")
            ->check(NotNegativeValidator())
            ->capture_default_str();
    }
    if (groups & kQuiet) sub.add_flag("-q", o.quiet, "no progress output");
}

// The WriteResult tests true on success; otherwise its message is printed after the "amplora: "
// prefix.
int ReportWrite(CliContext& ctx, const base::WriteResult& result) {
    if (result) return 0;
    ctx.err << "amplora: " << result.message << "\n";
    return 1;
}

CLI::Option* AddOutputOption(CLI::App& sub, CliContext& ctx, const std::string& name,
                             std::string& target, const std::string& description) {
    // Each target string is recorded only once, so adding a second option for the same string does
    // not make OpenOutputs open its file twice.
    if (std::find(ctx.outputOptions.begin(), ctx.outputOptions.end(), &target) ==
        ctx.outputOptions.end()) {
        ctx.outputOptions.push_back(&target);
    }
    return sub.add_option(name, target, description)->type_name("FILE");
}

void CapThreads(CliContext& ctx) {
    const int32_t most = base::MaxWorkers();
    // A value of 0, meaning the machine's cores, always passes here unchanged. For example, if
    // MaxWorkers is 16, --threads 20 prints a correction note and runs with 16.
    if (ctx.common.threads <= most) return;
    ctx.err << "amplora: "
            << settings::CorrectionNote(
                   {"--threads", std::to_string(ctx.common.threads), std::to_string(most)})
            << " (4 a core)\n";
    ctx.common.threads = most;
}

int OpenOutputs(CliContext& ctx) {
    const CommonOptions& o = ctx.common;
    // -o, --xml and --xlsx come first, followed by the extra output options in the order they were
    // added.
    std::vector<const std::string*> paths = {&o.output, &o.xmlFile, &o.xlsxFile};
    paths.insert(paths.end(), ctx.outputOptions.begin(), ctx.outputOptions.end());
    for (const std::string* path : paths) {
        // Stops at the first file that cannot be opened, so the later files are not opened.
        if (int status = ReportWrite(ctx, ctx.outputs.Open(*path)); status != 0) return status;
    }
    return 0;
}

int WriteTextFile(CliContext& ctx, const std::string& path, const std::string& text) {
    // Names the file in the step, so an out-of-memory message says which write was under way.
    ctx.step = "write " + path;
    base::OutputFile& file = ctx.outputs.Take(path);
    // The line ends are converted as the text is written, to LF, or to CR LF with --crlf.
    base::WriteOutputLineEnds(file.Stream(), text, ctx.common.crlf);
    return ReportWrite(ctx, file.Status());
}

int WriteReport(CliContext& ctx, std::string text) {
    // An empty -o or "-" means standard output. That text is kept in ctx.outputs and is only
    // written to ctx.out by CommitOutputs.
    if (!ctx.common.output.empty() && ctx.common.output != "-") {
        return WriteTextFile(ctx, ctx.common.output, text);
    }
    ctx.outputs.AddStandardOutput(std::move(text), ctx.common.crlf);
    return 0;
}

int CommitOutputs(CliContext& ctx) {
    ctx.step = "write the outputs";
    return ReportWrite(ctx, ctx.outputs.Commit(ctx.out));
}

}  // namespace amplora::cli
