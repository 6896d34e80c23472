/*
 * Implements `primers`, which tests the listed primers for dimers and reports their properties.
 * The --combination text is validated at parse time by ParseCombination and parsed again into the
 * parameters at run time. The run then loads the sequences and settings, checks a selected primer
 * number against the table size, and runs the check with progress. Outputs are written in order:
 * text report, optional XML, optional xlsx. A failing write returns its status and skips the later
 * outputs.
 */
#include <charconv>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "app/workspace.hpp"
#include "cli/commands.hpp"
#include "cli/dimer_limit_notes.hpp"
#include "cli/number_options.hpp"
#include "cli/progress_output.hpp"
#include "cli/settings_input.hpp"
#include "cli/workbook_output.hpp"
#include "cli/workspace_input.hpp"
#include "report/workbook.hpp"
#include "tools/primer_list_check.hpp"
#include "tools/primer_list_report.hpp"

namespace amplora::cli {
namespace {

using tools::CombinationMode;

// The panel values as given on the command line.
struct PrimersOptions {
    // The default "all" maps to CombinationMode::AllAgainstAll.
    std::string combination = "all";
    tools::PrimerListParameters parameters;
};

// Reads "individual", "all", "selected=N", "fr" or "pairs" into `parameters`.
bool ParseCombination(const std::string& text, tools::PrimerListParameters& parameters) {
    // Names must match exactly. "selected" on its own, without "=N", matches nothing here and
    // falls to the prefix test below.
    static const std::pair<const char*, CombinationMode> kNames[] = {
        {"individual", CombinationMode::Individual},
        {"all", CombinationMode::AllAgainstAll},
        {"fr", CombinationMode::ForwardReverse},
        {"pairs", CombinationMode::AllPairs},
    };
    for (const auto& [name, mode] : kNames) {
        if (text == name) {
            parameters.mode = mode;
            return true;
        }
    }
    static constexpr std::string_view kSelected = "selected=";
    // rfind with position 0 is a prefix test: it only finds "selected=" at the very start of the
    // text.
    if (text.rfind(kSelected, 0) != 0) return false;
    const char* first = text.data() + kSelected.size();
    const char* last = text.data() + text.size();
    int32_t selected = 0;
    const auto [end, error] = std::from_chars(first, last, selected);
    // The whole rest must be one number. "selected=3" gives 3, while "selected=", "selected=3x"
    // and "selected=x" fail. "selected=-1" parses to -1; RunPrimers then rejects it as out of
    // range.
    if (error != std::errc() || end != last || first == last) return false;
    parameters.mode = CombinationMode::AgainstSelected;
    parameters.selected = selected;
    return true;
}

int WriteXlsx(CliContext& ctx, const tools::PrimerListResult& result) {
    report::Workbook book;
    tools::AddPrimerListSheet(book, result);
    return SaveWorkbook(ctx, book);
}

// Runs the test, showing progress on stderr when it is a terminal and -q is not given.
tools::PrimerListResult RunWithProgress(CliContext& ctx, const seq::SequenceTable& table,
                                        const tools::PrimerListParameters& parameters,
                                        const oligo::ReactionConditions& conditions) {
    std::unique_ptr<base::Progress> progress = MakeProgress(ctx);
    progress->SetStatus("Testing primers");
    // Records the step being done in the shared context before the long check starts.
    ctx.step = "test the primers";
    return tools::RunPrimerListCheck(table, parameters, conditions, *progress, ctx.common.threads);
}

int RunPrimers(CliContext& ctx, PrimersOptions& options) {
    tools::PrimerListParameters& parameters = options.parameters;
    // The return value is ignored because the option's check has already rejected any text this
    // would fail on, and the default "all" parses.
    ParseCombination(options.combination, parameters);
    app::Workspace ws;
    if (int status = LoadWorkspace(ctx, ws); status != 0) return status;
    if (NoSequences(ctx, ws)) return 0;
    settings::Settings settings;
    if (int status = LoadSettings(ctx, settings); status != 0) return status;
    const int32_t count = ws.Table().Count();
    // The selected number is 1-based. With 5 primers, 1 to 5 pass, while 0 or 6 prints the message
    // and returns 1 before the check runs.
    if (parameters.mode == CombinationMode::AgainstSelected &&
        (parameters.selected < 1 || parameters.selected > count)) {
        ctx.err << "amplora: primer " << parameters.selected << " is not in the list of " << count
                << " primers\n";
        return 1;
    }
    NoteDimerLimits(ctx, parameters.SimDimer, parameters.MinBase, parameters.MaxBase);
    const auto result = RunWithProgress(ctx, ws.Table(), parameters, settings.conditions);
    std::ostringstream text;
    tools::WritePrimerListReport(text, result);
    // The text report is always written first. XML and xlsx follow only if it succeeds.
    if (int status = WriteReport(ctx, std::move(text).str()); status != 0) return status;
    if (!ctx.common.xmlFile.empty()) {
        std::ostringstream xml;
        tools::WritePrimerListXml(xml, result);
        if (int status = WriteTextFile(ctx, ctx.common.xmlFile, xml.str()); status != 0) {
            return status;
        }
    }
    return ctx.common.xlsxFile.empty() ? 0 : WriteXlsx(ctx, result);
}

}  // namespace

CommandAction AddPrimersCommand(CLI::App& app, CliContext& ctx) {
    auto* sub = app.add_subcommand(
        "primers", "the primer list test: dimers between the listed primers and their properties");
    AddCommonOptions(*sub, ctx.common,
                     kInput | kSettings | kOutput | kXml | kXlsx | kThreads | kQuiet);
    auto options = std::make_shared<PrimersOptions>();
    sub->add_option("--combination", options->combination,
                    "individual | all | selected=N | fr | pairs")
        ->capture_default_str()
        ->check([](const std::string& value) {
            // Parses into a throwaway probe so parse-time validation leaves the real parameters
            // untouched.
            tools::PrimerListParameters probe;
            return ParseCombination(value, probe)
                       ? std::string()
                       : "expected individual, all, selected=N, fr or pairs";
        });
    AddDimerOptions(*sub, options->parameters.SimDimer, options->parameters.MinBase,
                    options->parameters.MaxBase);
    sub->add_flag("--all-tm", options->parameters.allTmShow,
                  "add the Tm of all eight models to each primer");
    return [&ctx, options] { return RunPrimers(ctx, *options); };
}

}  // namespace amplora::cli
