/*
 * Builds the settings a subcommand works with. It starts from settings::DataLoad, reads the
 * --settings file or a found settings file over them unless --defaults is set, applies them as the
 * options window's OK does, and then sets report options from the command line. Because those
 * report fields are set after ApplyAsOk, the command-line values win.
 */
#include "cli/settings_input.hpp"

#include <ostream>

#include "app/settings_location.hpp"
#include "settings/settings_file.hpp"
#include "settings/settings_model.hpp"

namespace amplora::cli {
namespace fs = std::filesystem;

int LoadSettings(CliContext& ctx, settings::Settings& settings) {
    // ctx.step names the work in messages if an exception reaches RunAction.
    ctx.step = "read the settings";
    settings = settings::DataLoad();
    if (!ctx.common.defaults) {
        if (!ctx.common.settingsFile.empty()) {
            std::string error;
            // A file named with --settings that cannot be read ends the load with status 1.
            if (!settings::ReadSettingsFile(ctx.common.settingsFile, settings, &error)) {
                ctx.err << "amplora: " << error << "\n";
                return 1;
            }
        } else if (fs::path found = app::FindSettingsFile(); !found.empty()) {
            // A named file that does not exist leaves the defaults without a word.
            std::error_code ec;
            // A found file that fails to read is only noted when it exists, and the run goes on.
            if (!settings::ReadSettingsFile(found, settings) && fs::exists(found, ec)) {
                ctx.err << "amplora: cannot read settings file " << found.string()
                        << "; the defaults are used\n";
            }
        }
    }
    settings::ApplyAsOk(settings);
    report::ReportOptions& report = settings.preferences.report;
    report.ShowInfo = ctx.common.info;
    report.ShowLength = ctx.common.showLength;
    // The XML and Excel views are switched on by whether --xml or --xlsx named a file.
    report.XMLview = !ctx.common.xmlFile.empty();
    report.ExcelView = !ctx.common.xlsxFile.empty();
    return 0;
}

fs::path SettingsSavePath(const CliContext& ctx) {
    return app::SettingsSavePath(ctx.common.settingsFile);
}

}  // namespace amplora::cli
