// The Tools menu runs the sequence tools and the oligo order list on the table, the Database
// menu lists the sequence names, and each opens its report; with an empty table nothing opens.
#include <QAction>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include "gui/long_task.hpp"
#include "gui/main_window.hpp"
#include "gui/report_viewer.hpp"

using amplora::gui::LongTask;
using amplora::gui::MainWindow;
using amplora::gui::ReportViewer;

class ToolsMenuTest : public QObject {
    Q_OBJECT

  private:
    MainWindow* window_ = nullptr;

    // Triggers the menu item `name` and returns the report window it opened.
    ReportViewer* RunCommand(const char* name) {
        QSignalSpy ended(&window_->Tasks(), &LongTask::Ended);
        window_->findChild<QAction*>(name)->trigger();
        if (!ended.wait(5000)) return nullptr;
        return window_->findChild<ReportViewer*>();
    }

  private slots:
    void init() {
        window_ = new MainWindow;
        window_->ReportPreferences().ShowInfo = false;
    }
    void cleanup() { delete window_; }

    void ToolsReportOnTheTable() {
        window_->findChild<QPlainTextEdit*>("DNA")->setPlainText(">s1\nacgtt\n>s2\nggca\n");
        const struct {
            const char* item;
            QString title;
            QString text;
        } cases[] = {
            {"mnuAntiSenseReverse", "AntiSense Reverse Sequence", ">s1 \naacgt\n>s2 \ntgcc\n"},
            {"mnuJoin", "Join All Sequences", ">\nacgttggca\n"},
            {"mnuName", "Show Sequence Names", "s1\ns2\n"},
            {"mnuOrder", "Order in Oligomer",
             "s1, acgtt, DNA, RPC, 0.01 \u00b5mol, Unmodified, Unmodified, Solid\n"
             "s2, ggca, DNA, RPC, 0.01 \u00b5mol, Unmodified, Unmodified, Solid\n"},
        };
        for (const auto& c : cases) {
            ReportViewer* viewer = RunCommand(c.item);
            QVERIFY2(viewer != nullptr, c.item);
            QCOMPARE(viewer->windowTitle(), c.title);
            QCOMPARE(viewer->Text(), c.text);
            delete viewer;
        }
    }

    void EmptyTableOpensNothing() {
        for (const char* item : {"mnuClean", "mnuOrder", "mnuName"}) {
            window_->findChild<QAction*>(item)->trigger();
            QVERIFY(!window_->Tasks().Running());
            QCOMPARE(window_->findChild<ReportViewer*>(), nullptr);
        }
    }
};

QTEST_MAIN(ToolsMenuTest)
#include "tools_menu_test.moc"
