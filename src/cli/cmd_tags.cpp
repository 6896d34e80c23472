#include <memory>

#include "cli/commands.hpp"
#include "cli/settings_input.hpp"
#include "settings/tag_help.hpp"

namespace amplora::cli {
namespace {

int RunTags(CliContext& ctx, const std::string& action) {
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
    sub->add_option("--settings", ctx.common.settingsFile, "read this ampl.ini");
    sub->add_flag("--defaults", ctx.common.defaults, "ignore every settings file");
    sub->add_option("-o", ctx.common.output, "write to FILE (default: stdout)");
    sub->add_flag("--crlf", ctx.common.crlf, "write with CR LF line ends");
    return [&ctx, action] { return RunTags(ctx, *action); };
}

}  // namespace amplora::cli
