// The "Primers Test" panel tests the loaded records as a primer list in the chosen
// combination mode and opens the report; its XML and spreadsheet switches mirror the View
// menu and write their files beside the report.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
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

class PrimerListPanelTest : public QObject {
    Q_OBJECT

  private:
    MainWindow* window_ = nullptr;
    QWidget* panel_ = nullptr;
    std::unique_ptr<QTemporaryDir> dir_;

    template <typename T>
    T* Child(const char* name) const {
        return panel_->findChild<T*>(name);
    }
    // Presses "Run" and returns the report window it opened.
    ReportViewer* Run() {
        QSignalSpy ended(&window_->Tasks(), &LongTask::Ended);
        QTest::mouseClick(Child<QPushButton>("RunPrimerList"), Qt::LeftButton);
        if (!ended.wait(5000)) return nullptr;
        return window_->findChild<ReportViewer*>();
    }

  private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        window_ = new MainWindow;
        auto& preferences = window_->Settings().preferences;
        preferences.OutputFileName = dir_->filePath("result.txt").toStdString();
        preferences.XmlFileName = dir_->filePath("result.xml").toStdString();
        window_->findChild<QPlainTextEdit*>("DNA")->setPlainText(
            ">p1f\nagcgtcagtacgatcgacgt\n>p1r\ngcatgcgttagacgtcgatc\n>p2f\ngaattcgaattcgaattc\n");
        window_->show();
        QVERIFY(window_->Tools().Show("c4"));
        panel_ = window_->Tools().Panel("c4");
        QVERIFY(panel_ != nullptr && panel_->isVisible());
    }
    void cleanup() { delete window_; }

    void ListBoxNamesTheLoadedPrimers() {
        auto* list = Child<QListWidget>("List1");
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(2)->text(), QString("p2f"));
        QTest::mouseClick(Child<QPushButton>("ClearPrimerList"), Qt::LeftButton);
        QCOMPARE(list->count(), 0);
        // A list changed while the panel is hidden is shown when the panel is.
        window_->Tools().Show("c3");
        window_->findChild<QPlainTextEdit*>("DNA")->setPlainText(">only\nacgtacgtacgt\n");
        window_->Tools().Show("c4");
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QString("only"));
    }

    void ForwardAgainstReverseReportsTheDimerOfAPair() {
        Child<QRadioButton>("Option4")->click();
        ReportViewer* viewer = Run();
        QVERIFY(viewer != nullptr);
        QCOMPARE(viewer->windowTitle(), QString("Primers Test"));
        const QString text = viewer->Text();
        QVERIFY(
            text.contains("Test for Primer: >p1f \n5'-agcgtcagtacgatcgacgt\n"
                          "Dimer with primer: >p1r \n5'-gcatgcgttagacgtcgatc\n"));
        QCOMPARE(text.count("Dimer with primer"), 1);
        QVERIFY(text.contains(">p2f \n 5'-gaattcgaattcgaattc\nTm=45.1"));
        // No switch was on: no companion files.
        QVERIFY(!QFile::exists(dir_->filePath("result.xml")));
        QVERIFY(!QFile::exists(dir_->filePath("result.xlsx")));
    }

    void SelectedPrimerIsTestedAlone() {
        Child<QRadioButton>("Option3")->click();
        Child<QListWidget>("List1")->setCurrentRow(2);
        ReportViewer* viewer = Run();
        QVERIFY(viewer != nullptr);
        const QString text = viewer->Text();
        QCOMPARE(text.count("Test for Primer:"), 1);
        QVERIFY(
            text.contains("Test for Primer: >p2f \n5'-gaattcgaattcgaattc\n\n\n"
                          "5-gaattcgaattcgaattc->\n"));
    }

    void SwitchesMirrorTheViewMenuAndWriteTheirFiles() {
        auto* xmlBox = Child<QCheckBox>("XMLview");
        auto* excelBox = Child<QCheckBox>("ExcelView");
        xmlBox->click();
        QVERIFY(window_->XmlSwitch()->isChecked());
        window_->ExcelSwitch()->trigger();
        QVERIFY(excelBox->isChecked());
        QVERIFY(window_->ReportPreferences().XMLview && window_->ReportPreferences().ExcelView);

        ReportViewer* viewer = Run();
        QVERIFY(viewer != nullptr);
        QVERIFY(viewer->findChild<QPushButton*>("ReportOpenXml") != nullptr);
        QVERIFY(viewer->findChild<QPushButton*>("ReportOpenSheet") != nullptr);
        QFile xml(dir_->filePath("result.xml"));
        QVERIFY(xml.open(QIODevice::ReadOnly));
        const QByteArray document = xml.readAll();
        QVERIFY(document.startsWith("<?xml version=\"1.0\"?>"));
        QVERIFY(document.contains("<primer id=\"p2f\">"));
        QFile sheet(dir_->filePath("result.xlsx"));
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        QVERIFY(sheet.read(2) == "PK");  // an .xlsx file is a zip archive

        excelBox->click();
        QVERIFY(!window_->ExcelSwitch()->isChecked());
        QVERIFY(!window_->ReportPreferences().ExcelView);
    }
};

QTEST_MAIN(PrimerListPanelTest)
#include "primer_list_panel_test.moc"
