// The "Molecular Beacon" panel: the native-beacon switch sets the stem, the primer list shows
// its status, and a run corrects the boxes and opens the report.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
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

class BeaconPanelTest : public QObject {
    Q_OBJECT

  private:
    MainWindow* window_ = nullptr;
    QWidget* panel_ = nullptr;
    std::unique_ptr<QTemporaryDir> dir_;

    template <typename T>
    T* Child(const char* name) const {
        return panel_->findChild<T*>(name);
    }

  private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        window_ = new MainWindow;
        window_->Settings().preferences.OutputFileName = dir_->filePath("result.txt").toStdString();
        window_->findChild<QPlainTextEdit*>("DNA")->setPlainText(
            ">target\ntgagcatcaagtacctgacatcgaatgcgtttacgcaagtctgacctgatgcaacgtca\n");
        window_->InterpretNow();
        window_->show();
        QVERIFY(window_->Tools().Show("c7"));
        panel_ = window_->Tools().Panel("c7");
        QVERIFY(panel_ != nullptr && panel_->isVisible());
    }
    void cleanup() { delete window_; }

    void NativeSwitchSetsTheStem() {
        auto* stem = Child<QLineEdit>("BeconStem");
        QCOMPARE(stem->text(), QString("cgctgc"));
        Child<QCheckBox>("LoopSearch")->setChecked(true);
        QCOMPARE(stem->text(), QString("cgc"));
        Child<QCheckBox>("LoopSearch")->setChecked(false);
        QCOMPARE(stem->text(), QString("cgctgc"));
    }

    void PrimerListStatus() {
        auto* primers = Child<QPlainTextEdit>("BeaconPrimers");
        primers->setPlainText(">T7\ntaatacgactcactataggg\n");
        QCOMPARE(Child<QLabel>("StatusBeacon")->text(), QString("Primer: t7 - 20nt"));
        primers->setPlainText(">a\nacgtacgtac\n>b\nacgtacgtac\n");
        QCOMPARE(Child<QLabel>("StatusBeacon")->text(), QString("Pre-designed primer list: 2"));
        QTest::mouseClick(Child<QPushButton>("BeaconListClear"), Qt::LeftButton);
        QCOMPARE(primers->toPlainText(), QString());
    }

    void RunCorrectsTheBoxesAndReports() {
        Child<QLineEdit>("BeconLength")->setText("5");
        Child<QLineEdit>("TmBeacon")->setText("90");
        QSignalSpy ended(&window_->Tasks(), &LongTask::Ended);
        QTest::mouseClick(Child<QPushButton>("RunBecon"), Qt::LeftButton);
        QVERIFY(ended.wait(5000));
        QCOMPARE(Child<QLineEdit>("BeconLength")->text(), QString("20"));
        QCOMPARE(Child<QLineEdit>("TmBeacon")->text(), QString("58"));
        auto* viewer = window_->findChild<ReportViewer*>();
        QVERIFY(viewer != nullptr);
        QVERIFY(viewer->Text().contains("Molecular Beacon Design Results"));
        QVERIFY(viewer->Text().contains(" beacons"));
    }
};

QTEST_MAIN(BeaconPanelTest)
#include "beacon_panel_test.moc"
