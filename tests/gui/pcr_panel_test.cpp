// The "Running PCR" panel: its mode buttons and menu commands show the mode's controls and
// starting values; "Run" designs primers for the loaded sequences off the window thread and
// opens the report, with a warning over it for values the candidate scan corrected; the
// multiplex analysis follows; more than 300 pairs ask first.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>

#include "app/example_sequence.hpp"
#include "gui/long_task.hpp"
#include "gui/main_window.hpp"
#include "gui/pcr_run.hpp"
#include "gui/report_viewer.hpp"
#include "gui/tool_panels.hpp"

using amplora::gui::LongTask;
using amplora::gui::MainWindow;
using amplora::gui::ReportViewer;

// Fixture for the "Running PCR" panel. Each test gets its own temporary runtime folder, a new main
// window and the panel registered as "c1".
class PcrPanelTest : public QObject {
    Q_OBJECT

  private:
    // Held by pointer so that init can make a new folder for each test. QTemporaryDir removes its
    // folder when it is destroyed.
    std::unique_ptr<QTemporaryDir> dir_;
    MainWindow* window_ = nullptr;
    // Child searches only below this panel, so names shared with other panels do not collide.
    QWidget* panel_ = nullptr;

    template <typename T>
    T* Child(const char* name) const {
        return panel_->findChild<T*>(name);
    }
    QString Box(const char* name) const { return Child<QLineEdit>(name)->text(); }
    // isVisible is true only when the widget and all its parents are shown.
    bool Shown(const char* name) const { return panel_->findChild<QWidget*>(name)->isVisible(); }
    // Returns the first report window with this title, or null if none is open.
    ReportViewer* Viewer(const QString& title) const {
        for (auto* viewer : window_->findChildren<ReportViewer*>()) {
            if (viewer->windowTitle() == title) return viewer;
        }
        return nullptr;
    }
    // Presses "Run" and waits for `tasks` long tasks to end.
    bool Run(int tasks) {
        // The spy is attached before the click, so an Ended signal sent during the click is still
        // counted.
        QSignalSpy ended(&window_->Tasks(), &LongTask::Ended);
        QTest::mouseClick(Child<QPushButton>("Analysis"), Qt::LeftButton);
        // Each wait allows up to 30 seconds. A multiplex run ends two tasks, one for the design
        // and one for the analysis.
        while (ended.count() < tasks) {
            if (!ended.wait(30000)) return false;
        }
        return true;
    }

  private slots:
    // The variable is set before the window is constructed, so the window sees the temporary
    // folder.
    void init() {
        // The work files and mPCR.txt go to the private work folder in the runtime folder.
        dir_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_RUNTIME_DIR", dir_->path().toLocal8Bit());
        window_ = new MainWindow;
        window_->show();
        panel_ = window_->Tools().Panel("c1");
        QVERIFY(panel_ != nullptr);
    }
    void cleanup() {
        delete window_;
        // Unsetting the variable keeps the deleted folder from leaking into the next test.
        qunsetenv("XDG_RUNTIME_DIR");
    }

    // Standard PCR is the starting mode. Multiplex mode hides the picture and fills in 10 and 100.
    // Group mode puts 2 and 90 in the same boxes and hides the table check.
    void ModesShowTheirControlsAndStartingValues() {
        QVERIFY(Child<QRadioButton>("nPCR")->isChecked());
        QVERIFY(Shown("PcrPicture"));
        QVERIFY(!Shown("mPCRfilter"));

        Child<QRadioButton>("mPCR")->click();
        QVERIFY(!Shown("PcrPicture"));
        QCOMPARE(Box("mPCRfilter"), QString("10"));
        QCOMPARE(Box("GrSimText"), QString("100"));
        QCOMPARE(Child<QCheckBox>("ReportPairs")->text(),
                 QString("Report compatible combination of pair primers"));
        QVERIFY(Shown("TableCheck") && Shown("mPCRsizeControl"));
        QVERIFY(Child<QCheckBox>("mPCRsizeControl")->isChecked());
        Child<QCheckBox>("mPCRsizeControl")->click();  // size control off hides its box
        QVERIFY(!Shown("mPCRfilter"));

        Child<QRadioButton>("GrPrimers")->click();
        QCOMPARE(Box("mPCRfilter"), QString("2"));
        QCOMPARE(Box("GrSimText"), QString("90"));
        QCOMPARE(Child<QCheckBox>("ReportPairs")->text(),
                 QString("Report only common primers for all sequences"));
        QVERIFY(Shown("mPCRfilter") && !Shown("TableCheck"));
    }

    // The panel starts hidden behind "c3", so this checks that a menu command brings "c1" forward
    // and selects its mode.
    void MenuCommandsSelectTheModeAndClearSelectsStandard() {
        window_->Tools().Show("c3");
        window_->findChild<QAction*>("mnuIPCRDesign")->trigger();
        QCOMPARE(window_->Tools().Panel("c1")->isVisible(), true);
        QVERIFY(Child<QRadioButton>("iPCR")->isChecked());
        window_->findChild<QAction*>("mnuMPCRDesign")->trigger();
        QVERIFY(Child<QRadioButton>("mPCR")->isChecked());
        window_->findChild<QAction*>("mnuFileClear")->trigger();
        QVERIFY(Child<QRadioButton>("nPCR")->isChecked());
    }

    // No message box in the viewer means the scan corrected nothing. Primer names take the form
    // >1F<digits>_<digits> and >1R<digits>_<digits>.
    void RunOnTheExampleReportsNamedPrimers() {
        window_->findChild<QAction*>("mnuFileExample")->trigger();
        QVERIFY(Run(1));
        ReportViewer* viewer = Viewer("Running PCR");
        QVERIFY(viewer != nullptr);
        QVERIFY(viewer->findChild<QMessageBox*>() == nullptr);  // nothing corrected
        const QString text = viewer->Text();
        QVERIFY(text.contains("              PCR Primer Selection Results\n"));
        QVERIFY(text.contains("Selected Left Primers (Forward) for Regular PCR: ("));
        QVERIFY(text.contains(QRegularExpression("\n>1F\\d+_\\d+ Tm=")));
        QVERIFY(text.contains(QRegularExpression("\n>1R\\d+_\\d+ Tm=")));
        QVERIFY(text.contains("      Compatible combination of pair primers  = 1 \n"));
        QVERIFY(Child<QPushButton>("Analysis")->isEnabled());
    }

    // Switching XML on makes a run write the design document, and the viewer offers a button to
    // open it.
    void XmlSwitchWritesTheDesignDocument() {
        window_->findChild<QAction*>("mnuFileExample")->trigger();
        window_->XmlSwitch()->trigger();
        QVERIFY(Run(1));
        QFile xml(QString::fromStdString(window_->ResultXmlFile().string()));
        QVERIFY(xml.open(QIODevice::ReadOnly));
        const QByteArray document = xml.readAll();
        QVERIFY(document.startsWith("<?xml version=\"1.0\"?>"));
        QVERIFY(document.contains("<PCR>"));
        QVERIFY(document.contains("<combination id=\"1\">"));
        QVERIFY(Viewer("Running PCR")->findChild<QPushButton*>("ReportOpenXml") != nullptr);
    }

    // The header up to its first space is replaced by ">seq1 -lmntm10=8". InterpretNow makes the
    // workspace read the box at once instead of waiting. The scan raises 8 to 15 and the note
    // names the sequence.
    void ScanCorrectionsShowOverTheReport() {
        std::string text(amplora::app::ExampleSequence());
        text.replace(0, text.find(' '), ">seq1 -lmntm10=8");
        window_->findChild<QPlainTextEdit*>("DNA")->setPlainText(QString::fromStdString(text));
        window_->InterpretNow();
        QVERIFY(Run(1));
        ReportViewer* viewer = Viewer("Running PCR");
        QVERIFY(viewer != nullptr);
        auto* note = viewer->findChild<QMessageBox*>();
        QVERIFY(note != nullptr);
        QCOMPARE(note->text(),
                 QString("seq1: left Minimal Tm of 3'-end primers: 8 corrected to 15"));
    }

    // Out-of-range group values are rewritten in the boxes after the run: 7 becomes 0 and 120
    // becomes 90.
    void GroupRunWritesCorrectedValuesBack() {
        window_->findChild<QAction*>("mnuFileExample")->trigger();
        Child<QRadioButton>("GrPrimers")->click();
        Child<QLineEdit>("mPCRfilter")->setText("7");
        Child<QLineEdit>("GrSimText")->setText("120");
        QVERIFY(Run(1));
        QCOMPARE(Box("mPCRfilter"), QString("0"));
        QCOMPARE(Box("GrSimText"), QString("90"));
    }

    // The run ends two tasks. The report written to mPCR.txt in the work folder matches the viewer
    // text exactly.
    void MultiplexRunWritesItsReport() {
        window_->findChild<QAction*>("mnuFileExample")->trigger();
        Child<QRadioButton>("mPCR")->click();
        Child<QCheckBox>("ReportPairs")->click();
        QVERIFY(Run(2));
        ReportViewer* viewer = Viewer("Multiplex PCR");
        QVERIFY(viewer != nullptr);
        QVERIFY(viewer->Text().contains("          Multiplex PCR\n"));
        QVERIFY(viewer->Text().contains("For combination pair primers no. 1 found "));
        QFile report(QDir(dir_->path()).filePath("amplora/mPCR.txt"));
        QVERIFY(report.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(report.readAll()), viewer->Text());
    }

    // ConfirmLargeMultiplex blocks in the modal dialog's event loop. The zero-delay timer
    // therefore runs inside that loop and can inspect the dialog. Pressing Return picks the
    // default button, and a false result shows that the default is No.
    void LargeMultiplexQuestionPreselectsNo() {
        QString title;
        QString text;
        bool noIsDefault = false;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            title = box->windowTitle();
            text = box->text();
            noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
            QTest::keyClick(box, Qt::Key_Return);  // the default button answers
        });
        QVERIFY(!amplora::gui::ConfirmLargeMultiplex(window_, 301));
        QCOMPARE(title, QString("Do you want to continue ?"));
        QCOMPARE(text,
                 QString("Number of primer combinations very big for the fast analysis: 301"));
        QVERIFY(noIsDefault);
    }
};

QTEST_MAIN(PcrPanelTest)
#include "pcr_panel_test.moc"
