/*
 * Registers the "tags" subcommand. "help" writes the option-tag help text without reading any
 * settings. "current" loads the settings and writes their tag string, comline, on one line.
 */
#include <memory>

#include "cli/commands.hpp"
#include "cli/settings_input.hpp"
#include "settings/tag_help.hpp"

namespace amplora::cli {
namespace {

int RunTags(CliContext& ctx, const std::string& action) {
    // Returns before LoadSettings, so the help works even when the settings cannot be loaded.
    if (action == "help") return WriteReport(ctx, settings::TagHelpText());
    settings::Settings settings;
    if (int status = LoadSettings(ctx, settings); status != 0) return status;
    return WriteReport(ctx, settings.comline + "\n");
}

}  // namespace

CommandAction AddTagsCommand(CLI::App& app, CliContext& ctx) {
    auto* sub = app.add_subcommand(
        "tags", "the option-tag help, or the tag string of the current settings");
    auto action = std::make_shared<std::string>();
    sub->add_option("ACTION", *action, "help or current")
        ->required()
        ->check(CLI::IsMember({"help", "current"}));
    AddCommonOptions(*sub, ctx.common, kSettings | kOutput);
    return [&ctx, action] { return RunTags(ctx, *action); };
}

}  // namespace amplora::cli
