/*
 * Registers the "settings" subcommand. "show" loads the settings and writes their settings-file
 * text as the report. "save" loads the settings and saves them. "defaults" saves DataLoad's
 * settings without reading any settings file. Both saves write to FILE when it is given and to
 * SettingsSavePath otherwise. FILE is accepted with "show" but not used.
 */
#include <memory>
#include <ostream>

#include "app/settings_location.hpp"
#include "cli/commands.hpp"
#include "cli/settings_input.hpp"
#include "settings/settings_file.hpp"

namespace amplora::cli {
namespace {

struct SettingsOptions {
    std::string action;
    std::string file;
};

// Runs PrepareSettingsSave on the path before writing. On failure it prints the message from
// SaveOptionsRun and returns 1. On success it prints a note unless -q is set.
int SaveTo(CliContext& ctx, const settings::Settings& settings, const std::filesystem::path& path) {
    app::PrepareSettingsSave(path);
    std::string error;
    if (!settings::SaveOptionsRun(settings, path, error)) {
        ctx.err << "amplora: " << error << "\n";
        return 1;
    }
    if (!ctx.common.quiet) ctx.err << "amplora: settings saved to " << path.string() << "\n";
    return 0;
}

int RunSettings(CliContext& ctx, const SettingsOptions& o) {
    settings::Settings settings;
    // "defaults" skips LoadSettings, so an unreadable settings file cannot stop it.
    if (o.action == "defaults") {
        settings = settings::DataLoad();
    } else if (int status = LoadSettings(ctx, settings); status != 0) {
        return status;
    }
    if (o.action == "show") return WriteReport(ctx, settings::SaveOptionsText(settings));
    // Both "save" and "defaults" reach this line. An empty FILE falls back to the usual save path.
    return SaveTo(ctx, settings,
                  o.file.empty() ? SettingsSavePath(ctx) : std::filesystem::path(o.file));
}

}  // namespace

CommandAction AddSettingsCommand(CLI::App& app, CliContext& ctx) {
    auto* sub = app.add_subcommand(
        "settings", "show the settings file text, save the current settings or the defaults");
    auto o = std::make_shared<SettingsOptions>();
    sub->add_option("ACTION", o->action, "show, save or defaults")
        ->required()
        ->check(CLI::IsMember({"show", "save", "defaults"}));
    sub->add_option("FILE", o->file, "save here instead of the usual place");
    AddCommonOptions(*sub, ctx.common, kSettings | kOutput);
    sub->add_flag("-q", ctx.common.quiet, "no note when saved");
    return [&ctx, o] { return RunSettings(ctx, *o); };
}

}  // namespace amplora::cli
