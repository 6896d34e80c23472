/*
 * Registers `names` with three subcommands, and exactly one must be given. `show` lists the names
 * of the loaded sequences. `filter` finds records whose titles contain the given words. `repeats`
 * finds records that repeat an earlier one by title or by sequence. `filter` and `repeats` bind
 * their options into one shared FilterOptions, and the returned action picks the run by asking
 * which subcommand was parsed. With --remove and --remaining, the kept records are written as
 * FASTA in their as-read form before the report.
 */
#include <memory>
#include <string>

#include "app/name_filters.hpp"
#include "app/records_as_read.hpp"
#include "app/sequence_names.hpp"
#include "app/workspace.hpp"
#include "cli/commands.hpp"
#include "cli/progress_output.hpp"
#include "cli/workspace_input.hpp"

namespace amplora::cli {
namespace {

int RunShow(CliContext& ctx) {
    app::Workspace ws;
    if (int status = LoadWorkspace(ctx, ws); status != 0) return status;
    // NoSequences decides whether an empty table ends the run early with status 0.
    if (NoSequences(ctx, ws)) return 0;
    return WriteReport(ctx, app::SequenceNames(ws.Table()));
}

// The options of `names filter` and `names repeats` beyond the common ones.
struct FilterOptions {
    // Filled by the options of whichever subcommand was parsed, since both bind into the same
    // object.
    app::NameFilterRequest request;
    std::string remaining;
};

int RunFilter(CliContext& ctx, FilterOptions& options) {
    app::NameFilterRequest& request = options.request;
    // --remaining only has meaning when records are removed. Without --remove it is a usage error
    // (status 2), caught before any input is read.
    if (!options.remaining.empty() && !request.RemoveItem) {
        ctx.err << "amplora: --remaining needs --remove\n";
        return 2;
    }
    // When the request asks for nothing, the run ends with 0 before the workspace is loaded.
    if (!app::HasWork(request)) return 0;
    app::Workspace ws;
    // kAsRead keeps the titles and letters as they were read, which the --remaining FASTA output
    // needs.
    if (int status = LoadWorkspace(ctx, ws, SequenceUse::kAsRead); status != 0) return status;
    if (NoSequences(ctx, ws)) return 0;
    report::ReportOptions reportOptions;
    reportOptions.ShowInfo = ctx.common.info;
    const app::NameFilterResult result = app::RunNameFilter(ws.Table(), ws.MoleculeType(), request,
                                                            reportOptions, *MakeProgress(ctx));
    if (!options.remaining.empty()) {
        // The records left, as FASTA with their titles and letters as they were read.
        const std::vector<app::RecordAsRead> records =
            app::RecordsAsRead(ws.Table(), ws.BoxText(), ws.Format(), ws.MoleculeType());
        std::vector<app::RecordAsRead> kept;
        // result.Kept holds 1-based record numbers, hence the -1. For example, kept number 3 picks
        // records[2].
        for (int32_t i : result.Kept) kept.push_back(records[static_cast<size_t>(i) - 1]);
        // The remaining file is written before the report. If this write fails, its status is
        // returned and the report is skipped.
        if (int status = WriteTextFile(ctx, options.remaining, app::FastaText(kept)); status != 0) {
            return status;
        }
    }
    return WriteReport(ctx, result.Report);
}

void AddFilterOptions(CLI::App& sub, CliContext& ctx, FilterOptions& options) {
    sub.add_flag("--remove", options.request.RemoveItem, "remove every sequence found");
    AddOutputOption(sub, ctx, "--remaining", options.remaining,
                    "with --remove: write the remaining records to FILE as FASTA, their titles "
                    "and letters as read");
}

}  // namespace

CommandAction AddNamesCommand(CLI::App& app, CliContext& ctx) {
    auto* names = app.add_subcommand("names", "sequence names and name filters");
    names->require_subcommand(1);
    auto* show = names->add_subcommand("show", "list the sequence names");
    AddCommonOptions(*show, ctx.common, kInput | kOutput);

    // Held by shared_ptr because the option bindings point into it and the returned action, which
    // outlives this function, must keep it alive.
    auto options = std::make_shared<FilterOptions>();
    auto* filter = names->add_subcommand(
        "filter", "list (and remove) the sequences whose titles contain the words");
    filter->add_option("WORDS", options->request.SqlText, "the search words (lowered)")->required();
    filter->add_option("--separator", options->request.Separator,
                       "the text between two words (default one blank)");
    filter->add_flag("--and", options->request.ANDOption, "titles must contain every word");
    AddFilterOptions(*filter, ctx, *options);
    AddCommonOptions(*filter, ctx.common, kInput | kOutput | kInfo | kQuiet);

    auto* repeats = names->add_subcommand(
        "repeats", "list (and remove) the sequences that repeat an earlier one");
    repeats->add_flag("--by-name", options->request.NameExactly, "same title");
    repeats->add_flag("--by-sequence", options->request.SeqExactly,
                      "same sequence (DNA: or its antisense reverse)");
    AddFilterOptions(*repeats, ctx, *options);
    AddCommonOptions(*repeats, ctx.common, kInput | kOutput | kInfo | kQuiet);

    return [&ctx, show, filter, repeats, options] {
        if (show->parsed()) return RunShow(ctx);
        // Word search is switched on only when `filter` ran. `repeats` leaves it off and relies on
        // its exact-match flags.
        options->request.SqlTextEnabled = filter->parsed();
        if (filter->parsed() || repeats->parsed()) return RunFilter(ctx, *options);
        // Because of require_subcommand(1), one of the three subcommands was parsed. Status 2
        // covers anything else as a usage error.
        return 2;
    };
}

}  // namespace amplora::cli
