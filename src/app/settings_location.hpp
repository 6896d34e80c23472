#pragma once
#include <filesystem>

namespace amplora::app {

// The settings file to read when none is named on the command line: $AMPLORA_SETTINGS when
// set (even when it does not exist: then the defaults stay), else the first existing file of
// the user's config directory ($XDG_CONFIG_HOME/amplora/ampl.ini, default
// ~/.config/amplora/ampl.ini) and ampl.ini beside the program; an empty path when none exists.
std::filesystem::path FindSettingsFile();

// Where "Save" writes the settings file: `named` when not empty, else $AMPLORA_SETTINGS, else
// the user's config directory file (ampl.ini in the current directory when there is no home).
std::filesystem::path SettingsSavePath(const std::filesystem::path& named = {});

// Before saving to `path`: when it is the user's config directory file, creates its folder if
// missing (a config directory is the program's to make). Any other folder must exist already.
void PrepareSettingsSave(const std::filesystem::path& path);

}  // namespace amplora::app
