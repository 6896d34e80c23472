// The menus and the toolbar against the command map: every visible item is in its menu in the
// map's order, with the map's caption, separators and shortcut, and does something when run;
// every toolbar button runs its menu item; the tree shows the map's nodes in order. Also the
// busy state and closing the window while an analysis runs.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <atomic>
#include <chrono>
#include <thread>

#include "app/command_map.hpp"
#include "gui/box_edit.hpp"
#include "gui/long_task.hpp"
#include "gui/main_window.hpp"
#include "gui/report_viewer.hpp"
#include "gui/tool_panels.hpp"
#include "gui/url_opener.hpp"

using amplora::gui::LongTask;
using amplora::gui::MainWindow;

namespace {

// The string_view from the command map is converted with its explicit length, so it need not be
// null-terminated.
QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What a command can change: the windows shown, the box, the clipboard, the switches, the
// panel shown, the addresses opened.
struct Effects {
    // Visible top-level widgets, in the order topLevelWidgets returns them.
    QList<QWidget*> windows;
    QString box;
    QString clipboard;
    // The checked state of every checkable action, in findChildren order, so toggling any switch
    // changes the list.
    QList<bool> switches;
    // ToolPanelArea when the tree has no current item, otherwise the panel registered for that
    // item's key.
    QWidget* panel = nullptr;
    // A copy of opened_, the number of calls to the test's URL opener.
    int opened = 0;

    // The defaulted comparison goes member by member, so a difference in any single member counts
    // as an effect.
    bool operator==(const Effects&) const = default;
};

}  // namespace

// The test builds its own MainWindow. Each init installs a URL opener that only counts calls and
// returns true, and cleanup deletes the window and passes an empty function to SetUrlOpener.
class CommandMapTest : public QObject {
    Q_OBJECT

  private:
    MainWindow* window_ = nullptr;
    int opened_ = 0;

    QPlainTextEdit* Box() const { return window_->findChild<QPlainTextEdit*>("DNA"); }

    Effects Now() const {
        Effects e;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) e.windows << w;
        }
        e.box = Box()->toPlainText();
        e.clipboard = QApplication::clipboard()->text();
        for (QAction* a : window_->findChildren<QAction*>()) {
            if (a->isCheckable()) e.switches << a->isChecked();
        }
        e.panel = window_->findChild<QWidget*>("ToolPanelArea");
        if (auto* tree = window_->findChild<QTreeWidget*>("ToolTree"); tree->currentItem()) {
            // The current tree item holds its panel key in Qt::UserRole, and Tools().Panel maps
            // that key to the panel widget.
            e.panel = window_->Tools().Panel(tree->currentItem()->data(0, Qt::UserRole).toString());
        }
        e.opened = opened_;
        return e;
    }

    // The same start for every command: only the main window shown, the example in the box
    // with an edit to undo and its first characters selected, something on the clipboard,
    // the "Primer Test" panel shown.
    void Reset() {
        // Other windows are closed first, so that a command which shows a window always changes
        // the visible list.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != window_ && w->isVisible()) w->close();
        }
        // Each part of the start gives some command something to change. The example plus a
        // one-character edit gives Undo work, selecting ten characters feeds Copy and Cut, "clip"
        // on the clipboard changes the box on Paste, and showing "c3" makes any switch to another
        // panel visible.
        window_->findChild<QAction*>("mnuFileExample")->trigger();
        amplora::gui::ReplaceInBox(*Box(), 0, 0, "q");
        amplora::gui::SelectInBox(*Box(), 0, 10);
        QApplication::clipboard()->setText("clip");
        window_->Tools().Show("c3");
    }

    // Runs `action`, closing any modal dialog it opens; true when something changed.
    bool Acts(QAction* action) {
        Reset();
        const Effects before = Now();
        bool modal = false;
        // A modal dialog blocks inside trigger in its own event loop. This timer still fires there
        // every 20 ms, closes the dialog and records that one appeared, so trigger returns.
        QTimer closer;
        closer.setInterval(20);
        connect(&closer, &QTimer::timeout, this, [&modal] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                modal = true;
                dialog->close();
            }
        });
        closer.start();
        // The spy is connected before the trigger, so an analysis that ends at once is still
        // counted.
        QSignalSpy ended(&window_->Tasks(), &LongTask::Ended);
        action->trigger();
        // The test waits up to 10 s only when an analysis was started, then 50 ms more so that
        // queued updates arrive before the after-snapshot.
        if (window_->Tasks().Running()) ended.wait(10000);
        QTest::qWait(50);
        // A command acts if it opened a modal dialog, ran an analysis to its end, or changed any
        // recorded effect.
        return modal || !ended.isEmpty() || !(Now() == before);
    }

  private slots:
    // Reset closes windows and Exit hides the main one, so the application must not quit when no
    // window is left.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() {
        opened_ = 0;
        amplora::gui::SetUrlOpener([this](const QUrl&) {
            ++opened_;
            return true;
        });
        window_ = new MainWindow;
        window_->show();
    }
    void cleanup() {
        delete window_;
        amplora::gui::SetUrlOpener({});
    }

    void MenusFollowTheMapAndEveryItemActs() {
        QStringList menus;
        for (QAction* menuAction : window_->menuBar()->actions()) {
            // Hidden menus are skipped, and so are their items.
            if (!menuAction->isVisible()) continue;
            QMenu* menu = menuAction->menu();
            const std::string caption = menuAction->text().toStdString();
            menus << menuAction->text();
            // The map's items of this menu that the program has, in the map's order.
            QStringList expected;
            // Only map entries for this menu whose action exists are expected. A separator is
            // added before an item only when an item already precedes it, so a leading separator
            // is dropped.
            for (const auto& command : amplora::app::MenuCommands()) {
                if (command.menu != caption) continue;
                if (window_->findChild<QAction*>(Q(command.name)) == nullptr) continue;
                if (command.separatorBefore && !expected.isEmpty()) expected << "-";
                expected << Q(command.name) + " " + Q(command.caption);
                if (!command.shortcut.empty()) {
                    // Only the presence of a shortcut is checked here; three exact keys are
                    // checked after the loop.
                    QVERIFY(!window_->findChild<QAction*>(Q(command.name))->shortcut().isEmpty());
                }
            }
            QStringList shown;
            for (QAction* item : menu->actions()) {
                shown << (item->isSeparator() ? QString("-")
                                              : item->objectName() + " " + item->text());
            }
            QCOMPARE(shown, expected);
            for (QAction* item : menu->actions()) {
                // Exit is skipped because it closes the window the remaining items need.
                if (item->isSeparator() || item->objectName() == "mnuFileExit") continue;
                QVERIFY2(Acts(item), qPrintable(item->objectName()));
            }
        }
        QVERIFY(menus.contains("&File") && menus.contains("&Help"));
        // Shortcuts of the map reach their items.
        QCOMPARE(window_->findChild<QAction*>("mnuEditInterpretation")->shortcut(),
                 QKeySequence(Qt::Key_F12));
        QCOMPARE(window_->findChild<QAction*>("mnuEditFind")->shortcut(), QKeySequence("Ctrl+F"));
        QCOMPARE(window_->findChild<QAction*>("mnuPCRHelp")->shortcut(), QKeySequence(Qt::Key_F1));
    }

    void ToolbarButtonsRunTheirItems() {
        QStringList expected;
        bool separatorDue = false;
        for (const auto& button : amplora::app::ToolbarButtons()) {
            // An empty caption marks a separator. It is kept as pending and emitted only before
            // the next button whose command exists, so leading and repeated separators collapse.
            if (button.caption.empty()) {
                separatorDue = !expected.isEmpty();
                continue;
            }
            QAction* command = window_->findChild<QAction*>(Q(button.command));
            if (command == nullptr) continue;
            if (separatorDue) expected << "-";
            separatorDue = false;
            expected << QString("ToolButton%1 %2").arg(button.index).arg(Q(button.tip));
            QAction* shown =
                window_->findChild<QAction*>(QString("ToolButton%1").arg(button.index));
            QVERIFY(shown != nullptr);
            // Connected to exactly its menu item.
            QVERIFY2(QObject::disconnect(shown, &QAction::triggered, command, &QAction::trigger),
                     qPrintable(shown->objectName()));
        }
        // The two toolbars in a row, with the separator between them.
        QStringList shown;
        // The two toolbars are joined with "-", so the map's list must have a separator where
        // Toolbar2 begins.
        for (QToolBar* bar : {window_->findChild<QToolBar*>("Toolbar1"),
                              window_->findChild<QToolBar*>("Toolbar2")}) {
            if (!shown.isEmpty()) shown << "-";
            for (QAction* action : bar->actions()) {
                shown << (action->isSeparator() ? QString("-")
                                                : action->objectName() + " " + action->toolTip());
            }
        }
        QCOMPARE(shown, expected);
        // The trailing space in the pattern stops "ToolButton1" from matching "ToolButton11" or
        // "ToolButton17".
        for (int present : {1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 21, 22, 24}) {
            QVERIFY(expected.join(" ").contains(QString("ToolButton%1 ").arg(present)));
        }
    }

    void TreeShowsTheMapsNodesInOrder() {
        auto* tree = window_->findChild<QTreeWidget*>("ToolTree");
        QStringList expected;
        for (const auto& node : amplora::app::TreeNodes()) {
            // Only nodes whose key has a panel are expected, in the map's order.
            if (window_->Tools().Panel(Q(node.key)) != nullptr) expected << Q(node.text);
        }
        QStringList shown;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) shown << tree->topLevelItem(i)->text(0);
        QCOMPARE(shown, expected);
        QVERIFY(shown.size() >= 3);
    }

    void BusyDisablesTheCommandsThatChangeTheBox() {
        // Busy must disable the actions that edit the box and toolbar buttons 1, 11 and 17.
        window_->SetBusy(true);
        for (const char* name : {"mnuFileOpen", "mnuFileClear", "mnuEditPaste", "mnuEditFind",
                                 "mnuEditReplace", "mnuClean", "mnuSpName", "mnuAccesion",
                                 "mnuToExcel", "ToolButton1", "ToolButton11", "ToolButton17"}) {
            QVERIFY2(!window_->findChild<QAction*>(name)->isEnabled(), name);
        }
        // The search buttons of the name filter and find windows too.
        window_->SetBusy(false);
        // Command1 and FindNext are checked only after the name filter and find windows have been
        // opened with busy off; FindText gets "a" so that FindNext would otherwise be enabled.
        window_->findChild<QAction*>("mnuSpName")->trigger();
        window_->findChild<QAction*>("mnuEditFind")->trigger();
        window_->findChild<QLineEdit*>("FindText")->setText("a");
        window_->SetBusy(true);
        QVERIFY(!window_->findChild<QPushButton*>("Command1")->isEnabled());
        QVERIFY(!window_->findChild<QPushButton*>("FindNext")->isEnabled());
        // Save As and About do not change the box, so they stay enabled while busy.
        QVERIFY(window_->findChild<QAction*>("mnuFileSaveAs")->isEnabled());
        QVERIFY(window_->findChild<QAction*>("mnuAbout")->isEnabled());
        window_->SetBusy(false);
        // Clearing busy must enable again everything it disabled, the dialogs' buttons included.
        QVERIFY(window_->findChild<QAction*>("mnuEditFind")->isEnabled());
        QVERIFY(window_->findChild<QPushButton*>("Command1")->isEnabled());
        QVERIFY(window_->findChild<QPushButton*>("FindNext")->isEnabled());
    }

    void ExitCancelsTheRunningAnalysisAndHandsNothingOver() {
        // stopped is written on the worker thread and read here, hence atomic.
        std::atomic<bool> stopped = false;
        bool finished = false;
        window_->Tasks().Start(
            "long",
            [&stopped](amplora::base::Progress& progress) {
                // The worker only ends once cancelled, so the test finishes only if Exit cancels
                // it.
                while (!progress.Cancelled())
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                stopped = true;
            },
            [&finished] { finished = true; });
        QSignalSpy ended(&window_->Tasks(), &LongTask::Ended);
        // Exit must hide the window, cancel the work, end the task with false as Ended's first
        // argument and never run the finish callback.
        window_->findChild<QAction*>("mnuFileExit")->trigger();
        QVERIFY(!window_->isVisible());
        QVERIFY(ended.wait(5000));
        QVERIFY(stopped);
        QVERIFY(!finished);
        QCOMPARE(ended.at(0).at(0).toBool(), false);
    }
};

QTEST_MAIN(CommandMapTest)
#include "command_map_test.moc"
