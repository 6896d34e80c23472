// The "Molecular Beacon" panel: the native-beacon switch sets the stem, the primer list shows
// its status, and a run corrects the boxes and opens the report.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "gui/tool_panels.hpp"
#include "gui/window_fixture.hpp"

// Every test starts from a window holding one target sequence, with panel "c7" shown.
class BeaconPanelTest : public QObject, amplora::gui::testing::WindowFixture {
    Q_OBJECT

  private slots:
    void init() {
        OpenWindow(">target\ntgagcatcaagtacctgacatcgaatgcgtttacgcaagtctgacctgatgcaacgtca\n");
        QVERIFY(ShowPanel("c7"));
    }
    void cleanup() { CloseWindow(); }

    void NativeSwitchSetsTheStem() {
        auto* stem = Child<QLineEdit>("BeconStem");
        // The default stem is cgctgc. LoopSearch switches it to cgc and back again when cleared,
        // so the switch sets the stem in both directions.
        QCOMPARE(stem->text(), QString("cgctgc"));
        Child<QCheckBox>("LoopSearch")->setChecked(true);
        QCOMPARE(stem->text(), QString("cgc"));
        Child<QCheckBox>("LoopSearch")->setChecked(false);
        QCOMPARE(stem->text(), QString("cgctgc"));
    }

    void PrimerListStatus() {
        auto* primers = Child<QPlainTextEdit>("BeaconPrimers");
        primers->setPlainText(">T7\ntaatacgactcactataggg\n");
        // A single primer shows its name in lower case ("T7" becomes "t7") and its length of 20
        // bases.
        QCOMPARE(Child<QLabel>("StatusBeacon")->text(), QString("Primer: t7 - 20nt"));
        primers->setPlainText(">a\nacgtacgtac\n>b\nacgtacgtac\n");
        // With more than one entry the status gives only the number of primers.
        QCOMPARE(Child<QLabel>("StatusBeacon")->text(), QString("Pre-designed primer list: 2"));
        QTest::mouseClick(Child<QPushButton>("BeaconListClear"), Qt::LeftButton);
        QCOMPARE(primers->toPlainText(), QString());
    }

    void RunCorrectsTheBoxesAndReports() {
        // A length of 5 and a Tm of 90 are out of range; the run writes 20 and 58 back into the
        // boxes.
        Child<QLineEdit>("BeconLength")->setText("5");
        Child<QLineEdit>("TmBeacon")->setText("90");
        QVERIFY(Click("RunBecon"));
        QCOMPARE(Child<QLineEdit>("BeconLength")->text(), QString("20"));
        QCOMPARE(Child<QLineEdit>("TmBeacon")->text(), QString("58"));
        auto* viewer = Viewer();
        QVERIFY(viewer != nullptr);
        QVERIFY(viewer->Text().contains("Molecular Beacon Design Results"));
        // The leading space keeps this check from matching "Beacon" in the heading.
        QVERIFY(viewer->Text().contains(" beacons"));
    }
};

QTEST_MAIN(BeaconPanelTest)
#include "beacon_panel_test.moc"
