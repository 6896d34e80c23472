/*
 * Implements `oligo`. It checks one or two oligos using the dimer limits from the command line and
 * the reaction conditions from the settings file. It then writes the six result texts, one per
 * line.
 */
#include <memory>
#include <ostream>

#include "cli/commands.hpp"
#include "cli/dimer_limit_notes.hpp"
#include "cli/number_options.hpp"
#include "cli/oligo_letters.hpp"
#include "cli/settings_input.hpp"
#include "tools/two_oligo_check.hpp"

namespace amplora::cli {
namespace {

// oligo2 is optional and stays empty when only one oligo is given.
struct OligoOptions {
    std::string oligo1;
    std::string oligo2;
    tools::TwoOligoParameters parameters;
};

int RunOligo(CliContext& ctx, const OligoOptions& options) {
    settings::Settings settings;
    if (int status = LoadSettings(ctx, settings); status != 0) return status;
    const tools::TwoOligoParameters& p = options.parameters;
    // The chosen dimer limits are noted before the check runs, so the notes come before any report
    // text.
    NoteDimerLimits(ctx, p.OligosSimilar, p.Oligos3End, p.OligosInternal);
    const auto outputs = tools::CheckTwoOligos(options.oligo1, options.oligo2, options.parameters,
                                               settings.conditions);
    std::string text;
    // The six output texts are written in this fixed order, and each gets its own LF-ended line.
    for (const std::string* line : {&outputs.T1, &outputs.T2, &outputs.lolig1, &outputs.Lchane,
                                    &outputs.lolig2, &outputs.Ta1}) {
        text += *line + "\n";
    }
    return WriteReport(ctx, text);
}

}  // namespace

CommandAction AddOligoCommand(CLI::App& app, CliContext& ctx) {
    auto* sub = app.add_subcommand(
        "oligo", "the two-oligo check: properties, self-dimers, cross-dimer and annealing Ta");
    AddCommonOptions(*sub, ctx.common, kSettings | kOutput);
    // Shared so the option bindings stay valid inside the returned action after this function
    // returns.
    auto options = std::make_shared<OligoOptions>();
    // Both oligos are checked by OligoLetters at parse time, but only the first is required.
    sub->add_option("OLIGO1", options->oligo1, "first oligo")
        ->type_name("")
        ->required()
        ->check(OligoLetters());
    sub->add_option("OLIGO2", options->oligo2, "second oligo")
        ->type_name("")
        ->check(OligoLetters());
    AddDimerOptions(*sub, options->parameters.OligosSimilar, options->parameters.Oligos3End,
                    options->parameters.OligosInternal);
    return [&ctx, options] { return RunOligo(ctx, *options); };
}

}  // namespace amplora::cli
