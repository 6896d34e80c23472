/*
 * Builds the Help menu and the small actions behind its entries. Each entry's lambda captures the
 * window by reference and is connected with the window as its context object, so the connection
 * goes away with the window. "PCR Help" opens the viewer before it writes the help file, so a
 * failed write shows as a warning over a viewer that is already open. The manual and the release
 * page both go through Open, which gives one warning shape for an empty address and for a failed
 * open.
 */
#include "gui/help_menu.hpp"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "base/line_ends.hpp"
#include "base/output_file.hpp"
#include "gui/about_box.hpp"
#include "gui/main_window.hpp"
#include "gui/report_handoff.hpp"
#include "gui/report_viewer.hpp"
#include "gui/url_opener.hpp"
#include "settings/tag_help.hpp"

namespace amplora::gui {
namespace {

// The address of the program's releases, opened by "Update".
constexpr const char* kReleasePage = "https://github.com/amplora/amplora/releases";

// "PCR Help": the option-tag help text is written to the work help file and shown.
void ShowPcrHelp(MainWindow& window) {
    const std::string text = settings::TagHelpText();
    // The viewer opens first and gets the same text that the file receives, whether or not the
    // write below succeeds.
    ReportViewer* viewer = ShowReport("PCR Help", text);
    const QString path = QString::fromStdString(window.WorkFiles().help.string());
    // A failed PrepareOutput skips the write, and its own message becomes the warning.
    base::WriteResult written = window.PrepareOutput(path.toStdString());
    if (written) {
        written = base::WriteWholeFile(path.toStdString(), base::ToOutputLineEnds(text, false));
    }
    if (!written) ShowWarning(viewer, QString::fromStdString(written.message));
}

// The manual shipped with the program: README.md beside it or one folder up (a build folder
// inside the source tree).
QString ManualPath() {
    const QDir dir(QCoreApplication::applicationDirPath());
    // The program's own folder is tried before its parent, and the first file that exists wins;
    // canonicalFilePath resolves the "..", so the opened address carries no relative step.
    for (const QString& candidate : {dir.filePath("README.md"), dir.filePath("../README.md")}) {
        if (QFileInfo::exists(candidate)) return QFileInfo(candidate).canonicalFilePath();
    }
    return {};
}

void Open(MainWindow& window, const QUrl& url, const QString& what) {
    // An empty URL, meaning no manual was found, and an opener that fails give the same warning,
    // which names `what`.
    if (url.isEmpty() || !OpenUrl(url)) {
        ShowWarning(&window, QObject::tr("Cannot open %1.").arg(what));
    }
}

}  // namespace

void AddHelpMenu(MainWindow& window) {
    QMenu* menu = window.Menu("&Help");
    QAction* help = menu->addAction("PCR Help");
    help->setObjectName("mnuPCRHelp");
    QObject::connect(help, &QAction::triggered, &window, [&window] { ShowPcrHelp(window); });
    QAction* manual = menu->addAction("On-Line Manual");
    manual->setObjectName("mnuManual");
    QObject::connect(manual, &QAction::triggered, &window, [&window] {
        const QString path = ManualPath();
        // No manual found gives an empty QUrl, which Open reports as "Cannot open the manual."
        Open(window, path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path), "the manual");
    });
    QAction* update = menu->addAction("Update");
    update->setObjectName("mnuUpdate");
    QObject::connect(update, &QAction::triggered, &window,
                     [&window] { Open(window, QUrl(kReleasePage), kReleasePage); });
    QAction* about = menu->addAction("About ");
    about->setObjectName("mnuAbout");
    QObject::connect(about, &QAction::triggered, &window, [&window] { ShowAboutBox(&window); });
}

}  // namespace amplora::gui
