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
#include <QTest>

#include "gui/window_fixture.hpp"

using amplora::gui::ReportViewer;

class PrimerListPanelTest : public QObject, amplora::gui::testing::WindowFixture {
    Q_OBJECT

  private:
    // Presses "Run" and returns the report window it opened.
    ReportViewer* Run() { return Click("RunPrimerList") ? Viewer() : nullptr; }

  private slots:
    void init() {
        OpenWindow(
            ">p1f\nagcgtcagtacgatcgacgt\n>p1r\ngcatgcgttagacgtcgatc\n>p2f\ngaattcgaattcgaattc\n",
            false);
        QVERIFY(ShowPanel("c4"));
    }
    void cleanup() { CloseWindow(); }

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
