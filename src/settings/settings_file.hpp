#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings.hpp"

namespace amplora::settings {

// The text of the settings file `ampl.ini` for `settings`: one item per line, each line ended
// by CR LF, in the fixed order and number formats of the file.
std::string SaveOptionsText(const Settings& settings);

// Applies the text of a settings file to `settings` the way the options window reads it at
// start-up: each key is looked up anywhere in the text (case ignored) and its value is the
// fixed number of characters after it; out-of-range values keep the setting or put the
// fallback. A text of 500 characters or fewer (lines joined, each followed by " \r\n") is
// ignored. The concentrations only fill the concentration boxes; with synchronising on, a
// side value also goes to its twin. Never fails.
void ReadSettingsText(std::string_view fileText, Settings& settings);

// The keys of the settings file in the order "Save" writes them ("SynchronizingParameters",
// "LminTm", "CGclamMask", ...).
std::vector<std::string> SettingsFileKeys();

// Reads one key of the settings file with `value` as its text, exactly as ReadSettingsText
// reads that key in a file: its width, range and fallback, and with synchronising on a side
// value also goes to its twin. The key is matched with case ignored. Returns false, changing
// nothing, when `key` is not a key of the file or `value` holds a line break or "=".
bool ReadSettingsKey(std::string_view key, std::string_view value, Settings& settings);

// The value "Save" writes for `key` (case ignored) with `settings`, without blanks around it;
// empty when `key` is not a key of the file.
std::string SettingsKeyValue(std::string_view key, const Settings& settings);

// Up to `count` keys of the settings file closest in spelling to `key`, closest first.
std::vector<std::string> ClosestSettingsKeys(std::string_view key, size_t count);

// Reads the settings file at `path` into `settings` (ReadSettingsText). Returns false when the
// file cannot be read (a directory or a device too: base::ReadInputFile), with the one-line
// message in `error` when given; the settings are then unchanged.
[[nodiscard]] bool ReadSettingsFile(const std::filesystem::path& path, Settings& settings,
                                    std::string* error = nullptr);

// Writes SaveOptionsText to `path` whole or not at all (base::OutputFile: a temporary file in
// the same folder, then a rename); a missing folder is an error. Returns false with a one-line
// message naming the file in `error`.
[[nodiscard]] bool SaveOptionsRun(const Settings& settings, const std::filesystem::path& path,
                                  std::string& error);

// The result text file the preferences' "Default" button keeps: the first of `current`, then
// temp.txt in the current directory, then the work text file `workText` (in the user's private
// work folder, never a shared temporary folder), that can be opened for writing; `current`
// when none can.
std::string DefaultResultFile(const std::string& current, const std::string& workText);

}  // namespace amplora::settings
