/*
 * Builds the "align" subcommand, whose returned action runs one of two jobs on the options CLI11
 * parsed into a shared AlignOptions. With --collect, Collect reads a saved alignment report,
 * writes the list of its fragments and, with --xlsx, a sheet laid over the loaded sequence list.
 * Otherwise Search loads the workspace and the query file, corrects the settings with a note per
 * changed box, runs FastSearch and writes the report, plus the capitalised list text when
 * --uppercase names a file. Usage errors end with status 2, unreadable files with 1, and other
 * statuses pass through unchanged.
 */
#include <memory>
#include <ostream>
#include <sstream>

#include "align/alignment_collection.hpp"
#include "align/alignment_search.hpp"
#include "app/parallel_runner.hpp"
#include "app/read_bytes.hpp"
#include "app/workspace.hpp"
#include "cli/box_options.hpp"
#include "cli/commands.hpp"
#include "cli/help_format.hpp"
#include "cli/number_options.hpp"
#include "cli/progress_output.hpp"
#include "cli/workbook_output.hpp"
#include "cli/workspace_input.hpp"

namespace amplora::cli {
namespace {

// Option bindings fill `settings` directly, and empty file names mean the option was not given; a
// non-empty `collectFile` chooses Collect over Search.
struct AlignOptions {
    align::SearchSettings settings;
    std::string queryFile;
    std::string uppercaseFile;
    std::string collectFile;
    bool showParameters = false;
};

// The command-line option of each box the search corrects.
constexpr BoxOption kBoxOptions[] = {
    {"wSize", "--word"}, {"fSize", "--filter"},           {"SecFilter", "--min-length"},
    {"gSize", "--gap"},  {"SimilarText", "--similarity"}, {"OutputWidth", "--width"},
};

// Sets the orientations named in `text` ("direct,antisense,reverse,antisense-reverse").
bool ParseOrientations(const std::string& text, align::SearchSettings& s) {
    // All four are cleared first, so --orient gives exactly the listed set rather than adding to
    // the defaults: "direct,,reverse" leaves Direct and Reverse on, skipping the empty piece,
    // while "sideways" returns false.
    s.Direct = s.AntiSense = s.Reverse = s.AntiReverse = false;
    std::stringstream names(text);
    std::string name;
    while (std::getline(names, name, ',')) {
        if (name == "direct") {
            s.Direct = true;
        } else if (name == "antisense") {
            s.AntiSense = true;
        } else if (name == "reverse") {
            s.Reverse = true;
        } else if (name == "antisense-reverse") {
            s.AntiReverse = true;
        } else if (!name.empty()) {
            return false;
        }
    }
    return true;
}

// Only these two fields come from the run; every other report option keeps its default.
report::ReportOptions ReportOptionsOf(const CliContext& ctx, const AlignOptions& align) {
    report::ReportOptions options;
    options.ShowInfo = ctx.common.info;
    options.ShowParametr = align.showParameters;
    return options;
}

// Reads a query file or a saved report whole; false with one line on the error stream.
bool ReadFileBytes(CliContext& ctx, const std::string& path, std::string& bytes) {
    // `error` is filled by app::ReadFileBytes and printed as it stands.
    std::string error;
    if (app::ReadFileBytes(path, bytes, error)) return true;
    ctx.err << "amplora: " << error << "\n";
    return false;
}

// The workspace is loaded only when --xlsx asks for the sheet, since the text list needs nothing
// but the saved report; a failed read returns 1 before anything is written.
int Collect(CliContext& ctx, const AlignOptions& options) {
    std::string reportText;
    if (!ReadFileBytes(ctx, options.collectFile, reportText)) return 1;
    ctx.step = "collect the report";
    const auto fragments = align::ReadCollectedFragments(reportText);
    const std::string list = align::CollectedListText(fragments, ReportOptionsOf(ctx, options));
    if (int status = WriteReport(ctx, list); status != 0) return status;
    // Without --xlsx the collected list is the whole output.
    if (ctx.common.xlsxFile.empty()) return 0;
    app::Workspace ws;
    if (int status = LoadWorkspace(ctx, ws); status != 0) return status;
    report::Workbook book;
    align::AddCollectionSheet(book, ws.Table(), fragments);
    return SaveWorkbook(ctx, book);
}

// The argument checks run before any loading, so a missing --query or a stray --xlsx costs nothing
// and exits 2.
int Search(CliContext& ctx, AlignOptions& options) {
    if (options.queryFile.empty()) {
        ctx.err << "amplora: align needs --query FILE (or --collect REPORT)\n";
        return 2;
    }
    if (!ctx.common.xlsxFile.empty()) {
        ctx.err << "amplora: --xlsx needs --collect REPORT (the search has no spreadsheet)\n";
        return 2;
    }
    app::Workspace ws;
    if (int status = LoadWorkspace(ctx, ws); status != 0) return status;
    std::string queryBytes;
    if (!ReadFileBytes(ctx, options.queryFile, queryBytes)) return 1;
    // The query bytes are moved into the box text and are not used again.
    const seq::SequenceTable queries =
        align::ReadQueries(app::BoxTextFromOwnedBytes(std::move(queryBytes)), ws.MoleculeType());
    align::SearchSettings& settings = options.settings;
    // CapsCheck follows from whether --uppercase named a file. Under OpenSpecial == 1 it is
    // switched off with a note and the search goes on, so the check at the end writes no uppercase
    // file.
    settings.CapsCheck = !options.uppercaseFile.empty();
    if (settings.CapsCheck && ws.OpenSpecial == 1) {
        ctx.err << "amplora: --uppercase is not available with --load-to-memory\n";
        settings.CapsCheck = false;
    }
    // CorrectSearchSettings changes `settings` in place before the search, and each note names the
    // option the user typed through kBoxOptions.
    for (const align::SettingCorrection& c : align::CorrectSearchSettings(settings)) {
        ctx.err << "amplora: " << OptionOfBox(kBoxOptions, c.box) << " runs with " << c.value
                << "\n";
    }
    // An empty query set is not an error: status 0 with no report. The check comes after the
    // corrections, so their notes still appear.
    if (queries.Count() == 0) {
        ctx.err << "amplora: " << options.queryFile
                << " holds no query sequence; nothing written\n";
        return 0;
    }
    // A true from NoSequences ends the run with status 0 before any search work.
    if (NoSequences(ctx, ws)) return 0;
    std::unique_ptr<base::Progress> progress = MakeProgress(ctx);
    progress->SetStatus("Searching alignments");
    ctx.step = "search the alignments";
    // The same worker count goes both to FastSearch and to the runner that carries out its
    // parallel work.
    const int32_t workers = app::AnalysisWorkers(ctx.common.threads);
    const align::SearchResult result = align::FastSearch(
        ws.Table(), queries, ws.MoleculeType(), settings, ReportOptionsOf(ctx, options), *progress,
        workers, app::ParallelRunner(workers, *progress));
    // The uppercase file is written only after the report is written successfully.
    if (int status = WriteReport(ctx, result.report); status != 0) return status;
    if (!settings.CapsCheck) return 0;
    return WriteTextFile(ctx, options.uppercaseFile,
                         align::UppercaseListText(ws.Table(), ws.MoleculeType(), result.capitals));
}

// --collect takes precedence: when it is given, --query and the search options are not used.
int RunAlign(CliContext& ctx, AlignOptions& options) {
    return options.collectFile.empty() ? Search(ctx, options) : Collect(ctx, options);
}

}  // namespace

// The options live in a shared_ptr held by the --orient callback and by the returned action, so
// they outlive this function and see the parsed values; `ctx` is captured by reference and must
// outlive the action.
CommandAction AddAlignCommand(CLI::App& app, CliContext& ctx) {
    auto* sub = app.add_subcommand(
        "align", "alignment search: where the query sequences resemble the loaded list");
    AddCommonOptions(*sub, ctx.common, kInput | kOutput | kXlsx | kInfo | kThreads | kQuiet);
    auto options = std::make_shared<AlignOptions>();
    align::SearchSettings& s = options->settings;
    sub->add_option("--query", options->queryFile, "the query sequences (any sequence format)")
        ->type_name("FILE");
    AddWholeOption(*sub, "--word", s.wSize, "initial searching word size, K= 2...N");
    AddWholeOption(*sub, "--filter", s.fSize, "filter minimal string length, K+1...N");
    AddWholeOption(*sub, "--min-length", s.SecFilter, "minimal alignment string length, K+2...N");
    AddWholeOption(*sub, "--gap", s.gSize, "gap size between strings, 0...N");
    AddDecimalOption(*sub, "--similarity", s.SimilarText, "local similarity, 50...100%");
    AddWholeOption(*sub, "--width", s.OutputWidth, "output width, 10...5000");
    // The callback runs during parsing, and its ValidationError makes CLI11 reject the command
    // line. default_str only sets the help text; without --orient the settings keep their own
    // values.
    sub->add_option_function<std::string>(
           "--orient",
           [options](const std::string& text) {
               if (!ParseOrientations(text, options->settings)) {
                   throw CLI::ValidationError("--orient",
                                              "expected direct, antisense, reverse or "
                                              "antisense-reverse, separated by commas");
               }
           },
           "orientations, comma-separated")
        ->type_name("LIST")
        ->default_str("direct,antisense-reverse");
    sub->add_flag("--purpyr", s.PUPy, "purine-pyrimidine's search (3 times slower)");
    sub->add_flag("--extract", s.ShowSeq, "extract the list sequences that were hit");
    AddOnOffFlag(*sub, "alignment", s.AlignCheck,
                 "the alignments; off: only total alignment lengths");
    sub->add_flag("--show-parameters", options->showParameters,
                  "the search parameters at the head of the report");
    AddOutputOption(*sub, ctx, "--uppercase", options->uppercaseFile,
                    "write the list text with the aligned stretches in capitals to FILE");
    sub->add_option("--collect", options->collectFile,
                    "collect a saved alignment report (with --xlsx: the sheet over the list)")
        ->type_name("REPORT");
    return [&ctx, options] { return RunAlign(ctx, *options); };
}

}  // namespace amplora::cli
