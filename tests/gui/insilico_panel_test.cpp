// The "in silico PCR" panel: the status of the primer list box, the built-in primer list of
// the Search menu, and a run that opens the report.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "gui/long_task.hpp"
#include "gui/main_window.hpp"
#include "gui/report_viewer.hpp"
#include "gui/tool_panels.hpp"

using amplora::gui::LongTask;
using amplora::gui::MainWindow;
using amplora::gui::ReportViewer;

class InSilicoPanelTest : public QObject {
    Q_OBJECT

  private:
    MainWindow* window_ = nullptr;
    QWidget* panel_ = nullptr;
    std::unique_ptr<QTemporaryDir> dir_;

    template <typename T>
    T* Child(const char* name) const {
        return panel_->findChild<T*>(name);
    }
    // Triggers `action` and returns the report window the run opened.
    ReportViewer* RunBy(QAction* action) {
        QSignalSpy ended(&window_->Tasks(), &LongTask::Ended);
        action->trigger();
        if (!ended.wait(5000)) return nullptr;
        return window_->findChild<ReportViewer*>();
    }

  private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        window_ = new MainWindow;
        window_->Settings().preferences.OutputFileName = dir_->filePath("result.txt").toStdString();
        window_->findChild<QPlainTextEdit*>("DNA")->setPlainText(
            ">vector\nggatcctaatacgactcactatagggcgaattccagctgtaaaacgacggccagtgcatgc\n");
        window_->InterpretNow();
        window_->show();
        QVERIFY(window_->Tools().Show("c2"));
        panel_ = window_->Tools().Panel("c2");
        QVERIFY(panel_ != nullptr && panel_->isVisible());
    }
    void cleanup() { delete window_; }

    void EditingTheListUpdatesTheStatus() {
        auto* status = Child<QLabel>("StatusSilico");
        auto* list = Child<QPlainTextEdit>("inSilicoText");
        QCOMPARE(status->text(), QString("Paste primer's list (Ctrl-V): "));
        list->setPlainText(">T7\ntaatacgactcactataggg\n");
        QCOMPARE(status->text(), QString("Primer :20nt                "));
        list->setPlainText(">T7\ntaatacgactcactataggg\n>M13\ntgtaaaacgacggccagt\n");
        QCOMPARE(status->text(), QString("Primer's list: 2 : 38nt          "));
    }

    void StandardPrimersFillTheListSetTheBoxesAndRun() {
        auto* list = Child<QPlainTextEdit>("inSilicoText");
        list->setPlainText(">mine\nacgtacgtacgtacgt\n");
        Child<QLineEdit>("Text5bases")->setText("0");
        Child<QLineEdit>("TextSimilar")->setText("100");
        ReportViewer* viewer = RunBy(window_->findChild<QAction*>("mnuStprimers"));
        QVERIFY(viewer != nullptr);
        QVERIFY(Child<QLabel>("StatusSilico")->text().startsWith("Primer's list: 41 : "));
        QCOMPARE(Child<QLineEdit>("Text5bases")->text(), QString("2"));
        QCOMPARE(Child<QLineEdit>("TextSimilar")->text(), QString("80"));
        QVERIFY(viewer->Text().contains("New Sequence"));
        QVERIFY(viewer->Text().contains("Position: 7->26"));
        list->undo();
        QCOMPARE(list->toPlainText(), QString(">mine\nacgtacgtacgtacgt\n"));
    }

    void ForwardReverseSwitchIsClearedWithoutAPair() {
        Child<QPlainTextEdit>("inSilicoText")->setPlainText(">T7\ntaatacgactcactataggg\n");
        auto* rfTest = Child<QCheckBox>("RFTest");
        rfTest->setChecked(true);
        QVERIFY(RunBy(window_->findChild<QAction*>("mnuSilicoPCR")) != nullptr);
        QVERIFY(!rfTest->isChecked());
    }
};

QTEST_MAIN(InSilicoPanelTest)
#include "insilico_panel_test.moc"
