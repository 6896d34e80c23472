#include "cli/settings_input.hpp"

#include <cstdlib>
#include <fstream>
#include <ostream>

#include "design/settings_file.hpp"
#include "design/settings_model.hpp"

namespace amplora::cli {
namespace {

namespace fs = std::filesystem;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The user's config directory file.
fs::path UserSettingsPath() {
    std::string config = Environment("XDG_CONFIG_HOME");
    if (config.empty()) {
        std::string home = Environment("HOME");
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

// The first existing file of the search order, or an empty path. $AMPLORA_SETTINGS, when set,
// is the only candidate (a missing one leaves the defaults).
fs::path FindSettingsFile() {
    std::string named = Environment("AMPLORA_SETTINGS");
    if (!named.empty()) return named;
    for (const fs::path& candidate : {UserSettingsPath(), ProgramSettingsPath()}) {
        std::error_code ec;
        if (!candidate.empty() && fs::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

}  // namespace

int LoadSettings(CliContext& ctx, design::Settings& settings) {
    settings = design::DataLoad();
    if (!ctx.common.defaults) {
        if (!ctx.common.settingsFile.empty()) {
            std::error_code ec;
            if (fs::is_directory(ctx.common.settingsFile, ec) ||
                !design::ReadSettingsFile(ctx.common.settingsFile, settings)) {
                ctx.err << "amplora: cannot read settings file " << ctx.common.settingsFile << "\n";
                return 1;
            }
        } else if (fs::path found = FindSettingsFile(); !found.empty()) {
            design::ReadSettingsFile(found, settings);
        }
    }
    design::ApplyAsOk(settings);
    report::ReportOptions& report = settings.preferences.report;
    report.ShowInfo = ctx.common.info;
    report.ShowLength = ctx.common.showLength;
    report.ShowParametr = ctx.common.showParameters;
    report.XMLview = !ctx.common.xmlFile.empty();
    report.ExcelView = !ctx.common.xlsxFile.empty();
    return 0;
}

fs::path SettingsSavePath(const CliContext& ctx) {
    if (!ctx.common.settingsFile.empty()) return ctx.common.settingsFile;
    std::string named = Environment("AMPLORA_SETTINGS");
    if (!named.empty()) return named;
    fs::path user = UserSettingsPath();
    return user.empty() ? fs::path("ampl.ini") : user;
}

}  // namespace amplora::cli
