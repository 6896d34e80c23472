/*
 * Creates the options and preferences windows once, as children of the main window, and adds the
 * menu commands that bring them up. Each command refreshes its window from the settings before
 * showing it in front. The options window's SettingsApplied is forwarded to the main window's own
 * signal.
 */
#include "gui/settings_menu.hpp"

#include <QAction>
#include <QMenu>

#include "app/settings_location.hpp"
#include "gui/main_window.hpp"
#include "gui/options_window.hpp"
#include "gui/preferences_window.hpp"

namespace amplora::gui {
namespace {

// show alone leaves an already open window behind others; raise and activateWindow bring it to the
// front and give it focus.
void ShowWindow(QDialog* dialog) {
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

}  // namespace

void AddSettingsMenu(MainWindow& window) {
    auto* options = new OptionsWindow(window.Settings(), &window);
    options->SetSavePath(app::SettingsSavePath());
    QObject::connect(options, &OptionsWindow::SettingsApplied, &window,
                     &MainWindow::SettingsApplied);
    auto* preferences = new PreferencesWindow(window.Settings(), &window);
    preferences->SetSavePath(app::SettingsSavePath());

    QMenu* file = window.Menu("&File");
    QAction* exit = window.findChild<QAction*>("mnuFileExit");
    auto* openPreferences = new QAction("Rreferences...", &window);
    openPreferences->setObjectName("mnuPreferences");
    // Goes before Exit, so the new command and a separator sit above it; when no Exit action is
    // found, the null `before` makes Qt append both at the end.
    file->insertAction(exit, openPreferences);
    file->insertSeparator(exit);
    QObject::connect(openPreferences, &QAction::triggered, preferences, [preferences] {
        preferences->ShowPreferences();
        ShowWindow(preferences);
    });

    QAction* openOptions = window.Menu("&PCR")->addAction("PCR Primers Design Options");
    openOptions->setObjectName("mnuPCROptions");
    QObject::connect(openOptions, &QAction::triggered, options, [options] {
        options->ShowSettings();
        ShowWindow(options);
    });
    // Only the options command is locked while the window is busy; the preferences command stays
    // available.
    window.LockWhileBusy(openOptions);
}

}  // namespace amplora::gui
