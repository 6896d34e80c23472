#include <memory>
#include <ostream>

#include "cli/commands.hpp"
#include "cli/settings_input.hpp"
#include "tools/two_oligo_check.hpp"

namespace amplora::cli {
namespace {

struct OligoOptions {
    std::string oligo1;
    std::string oligo2;
    tools::TwoOligoParameters parameters;
};

int RunOligo(CliContext& ctx, const OligoOptions& options) {
    settings::Settings settings;
    if (int status = LoadSettings(ctx, settings); status != 0) return status;
    const auto outputs = tools::CheckTwoOligos(options.oligo1, options.oligo2, options.parameters,
                                               settings.conditions);
    std::string text;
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
    // The oligos are the positional arguments, so only the common options that fit apply.
    CommonOptions& common = ctx.common;
    sub->add_option("--settings", common.settingsFile, "read this ampl.ini");
    sub->add_flag("--defaults", common.defaults, "ignore every settings file");
    sub->add_option("-o", common.output, "write the six lines to FILE (default: stdout)");
    sub->add_flag("--crlf", common.crlf, "write CR LF line ends");
    auto options = std::make_shared<OligoOptions>();
    sub->add_option("OLIGO1", options->oligo1, "first oligo")->required();
    sub->add_option("OLIGO2", options->oligo2, "second oligo");
    sub->add_option("--similarity", options->parameters.OligosSimilar,
                    "dimer similarity, percent (default 80)");
    sub->add_option("--end3", options->parameters.Oligos3End,
                    "minimal complementary bases at the 3'-end (default 7)");
    sub->add_option("--internal", options->parameters.OligosInternal,
                    "minimal complementary internal bases (default 10)");
    return [&ctx, options] { return RunOligo(ctx, *options); };
}

}  // namespace amplora::cli
