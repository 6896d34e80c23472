/*
 * Works out which settings file is read and where settings are saved, from environment variables
 * and the running program's own location. FindSettingsFile and SettingsSavePath both give
 * AMPLORA_SETTINGS first place. Reading then takes the first existing file of the user config file
 * and the file beside the executable. Saving falls back to the user file, or to a bare relative
 * name.
 */
#include "app/settings_location.hpp"

#include <cstdlib>
#include <string>

namespace amplora::app {
namespace {

namespace fs = std::filesystem;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable and one set to an empty string both give "", so callers treat them alike.
    return value ? value : "";
}

// The user's config directory file.
fs::path UserSettingsPath() {
    std::string config = Environment("XDG_CONFIG_HOME");
    if (config.empty()) {
        std::string home = Environment("HOME");
        // With neither variable set there is no user file: FindSettingsFile skips the empty path
        // and SettingsSavePath replaces it.
        if (home.empty()) return {};
        config = (fs::path(home) / ".config").string();
    }
    return fs::path(config) / "amplora" / "ampl.ini";
}

// The site-wide file beside the program.
fs::path ProgramSettingsPath() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return self.parent_path() / "ampl.ini";
}

}  // namespace

fs::path FindSettingsFile() {
    std::string named = Environment("AMPLORA_SETTINGS");
    // Returned without checking that it exists, so a named but missing file still wins over the
    // other candidates.
    if (!named.empty()) return named;
    for (const fs::path& candidate : {UserSettingsPath(), ProgramSettingsPath()}) {
        std::error_code ec;
        if (!candidate.empty() && fs::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

fs::path SettingsSavePath(const fs::path& named) {
    if (!named.empty()) return named;
    std::string fromEnvironment = Environment("AMPLORA_SETTINGS");
    if (!fromEnvironment.empty()) return fromEnvironment;
    fs::path user = UserSettingsPath();
    return user.empty() ? fs::path("ampl.ini") : user;
}

void PrepareSettingsSave(const fs::path& path) {
    // Only the exact user config path gets its folders made; a path from AMPLORA_SETTINGS or the
    // command line is left as is.
    if (path.empty() || path != UserSettingsPath()) return;
    std::error_code ignored;  // a folder that cannot be made fails the save with its message
    fs::create_directories(path.parent_path(), ignored);
}

}  // namespace amplora::app
