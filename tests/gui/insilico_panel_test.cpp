// The "in silico PCR" panel: the status of the primer list box, the built-in primer list of
// the Search menu, and a run that opens the report.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "gui/window_fixture.hpp"

using amplora::gui::ReportViewer;

// Every test starts from a window holding one vector sequence, with panel "c2" shown.
class InSilicoPanelTest : public QObject, amplora::gui::testing::WindowFixture {
    Q_OBJECT

  private slots:
    void init() {
        OpenWindow(">vector\nggatcctaatacgactcactatagggcgaattccagctgtaaaacgacggccagtgcatgc\n");
        QVERIFY(ShowPanel("c2"));
    }
    void cleanup() { CloseWindow(); }

    void EditingTheListUpdatesTheStatus() {
        auto* status = Child<QLabel>("StatusSilico");
        auto* list = Child<QPlainTextEdit>("inSilicoText");
        // The status strings carry trailing padding spaces and are compared exactly.
        QCOMPARE(status->text(), QString("Paste primer's list (Ctrl-V): "));
        list->setPlainText(">T7\ntaatacgactcactataggg\n");
        QCOMPARE(status->text(), QString("Primer :20nt                "));
        list->setPlainText(">T7\ntaatacgactcactataggg\n>M13\ntgtaaaacgacggccagt\n");
        // Two primers show their count and summed length, 20 + 18 = 38 bases.
        QCOMPARE(status->text(), QString("Primer's list: 2 : 38nt          "));
    }

    void StandardPrimersFillTheListSetTheBoxesAndRun() {
        auto* list = Child<QPlainTextEdit>("inSilicoText");
        list->setPlainText(">mine\nacgtacgtacgtacgt\n");
        Child<QLineEdit>("Text5bases")->setText("0");
        Child<QLineEdit>("TextSimilar")->setText("100");
        // mnuStprimers puts the built-in list of 41 primers in the box, resets Text5bases from 0
        // to 2 and TextSimilar from 100 to 80, and runs. taatacgactcactataggg follows the six
        // bases "ggatcc", so it reports 7 -> 26.
        QVERIFY(Trigger("mnuStprimers"));
        ReportViewer* viewer = Viewer();
        QVERIFY(viewer != nullptr);
        QVERIFY(Child<QLabel>("StatusSilico")->text().startsWith("Primer's list: 41 : "));
        QCOMPARE(Child<QLineEdit>("Text5bases")->text(), QString("2"));
        QCOMPARE(Child<QLineEdit>("TextSimilar")->text(), QString("80"));
        QVERIFY(viewer->Text().contains("New Sequence"));
        QVERIFY(viewer->Text().contains("Position:  7 -> 26 "));
        // One undo brings back the user's own list, so filling the list is one edit.
        list->undo();
        QCOMPARE(list->toPlainText(), QString(">mine\nacgtacgtacgtacgt\n"));
    }

    void ForwardReverseSwitchIsClearedWithoutAPair() {
        Child<QPlainTextEdit>("inSilicoText")->setPlainText(">T7\ntaatacgactcactataggg\n");
        auto* rfTest = Child<QCheckBox>("RFTest");
        // RFTest is checked with only one primer in the list, and the run clears it.
        rfTest->setChecked(true);
        QVERIFY(Trigger("mnuSilicoPCR"));
        QVERIFY(Viewer() != nullptr);
        QVERIFY(!rfTest->isChecked());
    }
};

QTEST_MAIN(InSilicoPanelTest)
#include "insilico_panel_test.moc"
