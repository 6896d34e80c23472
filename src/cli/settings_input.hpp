#pragma once
#include <filesystem>

#include "cli/common_options.hpp"
#include "settings/settings.hpp"

namespace amplora::cli {

// Fills `settings` for a subcommand: the defaults with --defaults; otherwise the first settings
// file found (--settings FILE, $AMPLORA_SETTINGS, the user's config directory, ampl.ini beside
// the program), applied as if the options window's OK had been pressed. Returns 0, or 1 with a
// one-line message when the file named by --settings cannot be read.
int LoadSettings(CliContext& ctx, settings::Settings& settings);

// Where "Save" writes: --settings FILE, else $AMPLORA_SETTINGS, else the user's config
// directory ($XDG_CONFIG_HOME/amplora/ampl.ini or ~/.config/amplora/ampl.ini).
std::filesystem::path SettingsSavePath(const CliContext& ctx);

}  // namespace amplora::cli
