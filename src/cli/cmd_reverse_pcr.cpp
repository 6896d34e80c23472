/*
 * Implements `reverse-pcr`. The four numeric options are bound straight into a shared
 * ReversePcrParameters. At run time CorrectReversePcr adjusts the values, and each correction is
 * reported on stderr under the option's name, found through kBoxOptions. The sequences are then
 * loaded, the search runs with progress, and the text report is written.
 */
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>

#include "app/workspace.hpp"
#include "cli/box_options.hpp"
#include "cli/commands.hpp"
#include "cli/number_options.hpp"
#include "cli/progress_output.hpp"
#include "cli/workspace_input.hpp"
#include "tools/reverse_pcr.hpp"
#include "tools/reverse_pcr_report.hpp"

namespace amplora::cli {
namespace {

// The command-line option of each panel box the run corrects.
constexpr BoxOption kBoxOptions[] = {
    {"ReverseLen", "--length"},
    {"ReverseSim", "--similarity"},
    {"ReverseMis", "--mismatches"},
    {"ReverseProduct", "--max-product"},
};

// Taken by value, so the corrections change only this copy and not the values bound to the
// options.
int RunReversePcr(CliContext& ctx, tools::ReversePcrParameters parameters) {
    // Corrections are reported before any input is read, each in the form "amplora: OPTION GIVEN
    // is read as USED".
    for (const tools::PanelCorrection& c : tools::CorrectReversePcr(parameters)) {
        ctx.err << "amplora: " << OptionOfBox(kBoxOptions, c.box) << " " << c.given
                << " is read as " << c.used << "\n";
    }
    app::Workspace ws;
    if (int status = LoadWorkspace(ctx, ws); status != 0) return status;
    if (NoSequences(ctx, ws)) return 0;
    std::unique_ptr<base::Progress> progress = MakeProgress(ctx);
    progress->SetStatus("Reverse in silico PCR");
    const tools::ReversePcrResult result = tools::RunReversePcr(ws.Table(), parameters, *progress);
    std::ostringstream text;
    tools::WriteReversePcrReport(text, result);
    return WriteReport(ctx, std::move(text).str());
}

}  // namespace

CommandAction AddReversePcrCommand(CLI::App& app, CliContext& ctx) {
    auto* sub = app.add_subcommand(
        "reverse-pcr", "reverse in silico PCR: stretches one primer could amplify on its own");
    AddCommonOptions(*sub, ctx.common, kInput | kOutput | kQuiet);
    auto parameters = std::make_shared<tools::ReversePcrParameters>();
    // Each tuple gives an option name, a pointer into the shared parameters and a help text, so
    // the four options are registered the same way.
    for (auto [name, value, what] :
         {std::tuple{"--length", &parameters->ReverseLen, "primer length, 10-50 nt"},
          std::tuple{"--similarity", &parameters->ReverseSim, "primer similarity, 50-100 %"},
          std::tuple{"--mismatches", &parameters->ReverseMis,
                     "mismatches allowed in the primer's last 7 bases, 0-3"},
          std::tuple{"--max-product", &parameters->ReverseProduct,
                     "maximal PCR product length, 20-10000"}}) {
        CLI::Option* option = Numeric(sub->add_option(name, *value, what), "N");
        // Shows each field's starting value as the default in the help.
        option->capture_default_str();
        // The panel reads any whole number; its label promises 0-3.
        if (value == &parameters->ReverseMis) option->check(CLI::Range(0, 3));
    }
    return [&ctx, parameters] { return RunReversePcr(ctx, *parameters); };
}

}  // namespace amplora::cli
