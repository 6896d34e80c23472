/*
 * Adds Print, Find, Replace and the sheet export to the main window's menus and installs a close
 * filter on that window. Find and Replace share one find window, looked up by object name and
 * created when none exists. The export copies the table and molecule type, writes the sheet
 * through the window's task runner and then opens the file on the desktop. Find, Replace and the
 * export are locked while the window is busy; Print is not.
 */
#include "gui/shell_commands.hpp"

#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <memory>

#include "app/sequence_sheet.hpp"
#include "gui/find_window.hpp"
#include "gui/long_task.hpp"
#include "gui/main_window.hpp"
#include "gui/print_command.hpp"
#include "gui/report_handoff.hpp"
#include "gui/url_opener.hpp"

namespace amplora::gui {
namespace {

QAction* AddCommand(QMenu* menu, const char* caption, const char* name) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

void ShowFindWindow(MainWindow& window) {
    // When no child named frmFind exists a new find window is made, otherwise the existing one is
    // reused.
    auto* find = window.findChild<FindWindow*>("frmFind");
    if (find == nullptr) find = new FindWindow(window);
    find->show();
    find->raise();
    find->activateWindow();
    // Requires a FindText line edit inside the find window; focus goes there so typing can start
    // at once.
    find->findChild<QLineEdit*>("FindText")->setFocus();
}

// "Send Sequences to Excel Sheet": the sheet is written off the window thread from a copy of
// the table, then handed to the desktop.
void SendToSheet(MainWindow& window) {
    // An empty table writes nothing and shows no message.
    if (window.Workspace().Table().Count() == 0) return;
    const QString path = ReportCompanionPaths(window).sheet;
    // The output path is checked before any task starts, so a path that cannot be written stops
    // here with its message.
    if (const base::WriteResult ready = window.PrepareOutput(path.toStdString()); !ready) {
        ShowWarning(&window, QString::fromStdString(ready.message));
        return;
    }
    // The table is copied into a shared pointer, so the writer works on the table as it stood when
    // the command ran, even if the box changes meanwhile.
    window.Tasks().Start(
        "Send Sequences to Excel Sheet",
        [table = std::make_shared<const seq::SequenceTable>(window.Workspace().Table()),
         type = window.Workspace().MoleculeType(), file = path.toStdString()](
            base::Progress& progress) { app::WriteSequenceSheet(*table, type, file, progress); },
        [&window, path] {
            // The second function opens the written file; if the desktop cannot open it, the file
            // stays and only a warning is shown.
            if (!OpenUrl(QUrl::fromLocalFile(path))) {
                ShowWarning(&window, QObject::tr("%1 is written but cannot be opened.").arg(path));
            }
        });
}

// Closing the main window ("Exit" or the title bar) cancels a running analysis, so that nothing
// is handed over half done, and closes the windows it opened, so that the program ends.
class CloseGuard : public QObject {
  public:
    explicit CloseGuard(MainWindow& window) : QObject(&window), window_(window) {}

  protected:
    // Only Close events on the main window act here; the event is then passed on through
    // QObject::eventFilter, which does not swallow it, so the close still happens.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Close) {
            window_.Tasks().Cancel();
            // Every visible top-level child, such as the find window, is closed; hidden ones are
            // left alone.
            for (QWidget* child : window_.findChildren<QWidget*>()) {
                if (child->isWindow() && child->isVisible()) child->close();
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    MainWindow& window_;
};

}  // namespace

void AddShellCommands(MainWindow& window) {
    QAction* print = AddCommand(window.Menu("&File"), "Print", "mnuFilePrint");
    QObject::connect(print, &QAction::triggered, &window, [&window] { PrintSequenceBox(window); });

    QMenu* edit = window.Menu("&Edit");
    QAction* find = AddCommand(edit, "Find...", "mnuEditFind");
    QAction* replace = AddCommand(edit, "Replace...", "mnuEditReplace");
    for (QAction* action : {find, replace}) {
        QObject::connect(action, &QAction::triggered, &window,
                         [&window] { ShowFindWindow(window); });
    }

    QAction* sheet =
        AddCommand(window.Menu("&Tools"), "Send Sequences to Excel Sheet", "mnuToExcel");
    QObject::connect(sheet, &QAction::triggered, &window, [&window] { SendToSheet(window); });

    for (QAction* action : {find, replace, sheet}) window.LockWhileBusy(action);

    // The guard is parented to the window, so it lives exactly as long as the window it watches.
    window.installEventFilter(new CloseGuard(window));
}

}  // namespace amplora::gui
