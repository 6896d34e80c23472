// The "Primer Test" panel reruns the two-oligo check on every edit: summaries, pictogram
// lines and the annealing range follow the fields, the dimer boxes and the settings.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "gui/main_window.hpp"
#include "gui/tool_panels.hpp"

using amplora::gui::MainWindow;

// Each test gets a fresh window with panel "c3" shown. Type enters text by key clicks, so the
// panel's per-edit handlers run just as they do for a user.
class TwoOligoPanelTest : public QObject {
    Q_OBJECT

  private:
    MainWindow* window_ = nullptr;
    QWidget* panel_ = nullptr;

    QLineEdit* Field(const char* name) const { return panel_->findChild<QLineEdit*>(name); }
    QString Label(const char* name) const { return panel_->findChild<QLabel*>(name)->text(); }
    // Selecting all first makes the new text replace the old one. keyClicks sends each character
    // separately, so the check reruns after every key.
    void Type(const char* name, const QString& text) {
        Field(name)->selectAll();
        QTest::keyClicks(Field(name), text);
    }

  private slots:
    void init() {
        window_ = new MainWindow;
        window_->show();
        QVERIFY(window_->Tools().Show("c3"));
        panel_ = window_->Tools().Panel("c3");
        QVERIFY(panel_ != nullptr && panel_->isVisible());
    }
    void cleanup() { delete window_; }

    void TypingTwoOligosFillsEveryOutput() {
        Type("Olig1", "AGCGTCAGTACGATCGACGT");
        // T1 summarises oligo 1 alone; T2 stays empty until oligo 2 is typed.
        QCOMPARE(Label("T1"), QString("20nt  Tm=58.2 Tm10=38.2 CG%=55.0 MW=6142 Quality=104.0  "
                                      "No Dimer"));
        QVERIFY(Label("T2").isEmpty());
        // With one oligo, the annealing range spans 5.0 degrees, from 59.4 to 64.4.
        QCOMPARE(Label("Ta1"), QString("Optimal PCR Annealing Ta=59.4...64.4"));
        // The blank is ignored, so the length is still 20nt.
        Type("Olig2", "gcatgcgtta gccatgcaac");  // the blank is not a base
        QCOMPARE(Label("T2"), QString("20nt  Tm=58.8 Tm10=38.4 CG%=55.0 MW=6102 Quality=94.0  "
                                      "No Dimer"));
        // The lower of the two Tm values sets the range.
        QCOMPARE(Label("Ta1"), QString("Optimal PCR Annealing Ta=59.4...64.4"));
        // No dimer, so the pictogram lines stay empty.
        QVERIFY(Label("lolig1").isEmpty());
    }

    void SelfDimerShowsItsPictogram() {
        // The repeated gaattc pairs with itself along its whole length. The lower line is its
        // complement, read 3' to 5'.
        Type("Olig1", "gaattcgaattcgaattc");
        QVERIFY(Label("T1").endsWith(" 3'-end dimer"));
        QCOMPARE(Label("lolig1"), QString("5-gaattcgaattcgaattc->"));
        QCOMPARE(Label("Lchane"), QString("  ||||||||||||||||||"));
        QCOMPARE(Label("lolig2"), QString("<-cttaagcttaagcttaag-5"));
        // This oligo's figures give a lower range, 55.5 to 60.5.
        QCOMPARE(Label("Ta1"), QString("Optimal PCR Annealing Ta=55.5...60.5"));
    }

    void CrossDimerFollowsTheDimerBoxes() {
        Type("Olig1", "agcgtcagtacgatcgacgt");
        Type("Olig2", "gcatgcgttagacgtcgatc");  // its 3' end pairs with that of oligo 1
        QCOMPARE(Label("lolig1"), QString("5-agcgtcagtacgatcgacgt->"));
        // Nine bars mark the nine paired bases under the 3' ends.
        QCOMPARE(Label("Lchane"), QString("             |||||||||           "));
        QCOMPARE(Label("lolig2"), QString("           <-ctagctgcagattgcgtacg-5"));
        QCOMPARE(Label("Ta1"), QString("Optimal PCR Annealing Ta=59.0...64.0"));
        // Nine paired bases are too few once both minimums are twelve.
        Type("Oligos3End", "12");
        Type("OligosInternal", "12");
        QVERIFY(Label("lolig1").isEmpty());
        QVERIFY(Label("Lchane").isEmpty());
        // T2 still summarises oligo 2 after the dimer limits change.
        QVERIFY(Label("T2").startsWith("20nt  Tm=56.8"));
    }

    void NewSettingsRecomputeTheFigures() {
        Type("Olig1", "agcgtcagtacgatcgacgt");
        QVERIFY(Label("T1").startsWith("20nt  Tm=58.2 "));
        // The Tm goes from 58.2 to 62.0 only after SettingsApplied, the step that reruns the check
        // with the new model.
        window_->Settings().conditions.NearestNeighbourModel = amplora::oligo::kTwoFour;
        window_->SettingsApplied();  // as the options window's OK does
        QVERIFY(Label("T1").startsWith("20nt  Tm=62.0 "));
    }

    void CleanEmptiesFieldsAndOutputs() {
        Type("Olig1", "gaattcgaattcgaattc");
        Type("Olig2", "gcatgcgttagccatgcaac");
        // CleanOligos must empty both fields and all six outputs.
        QTest::mouseClick(panel_->findChild<QPushButton*>("CleanOligos"), Qt::LeftButton);
        QVERIFY(Field("Olig1")->text().isEmpty());
        QVERIFY(Field("Olig2")->text().isEmpty());
        for (const char* label : {"T1", "T2", "lolig1", "Lchane", "lolig2", "Ta1"}) {
            QVERIFY2(Label(label).isEmpty(), label);
        }
    }
};

QTEST_MAIN(TwoOligoPanelTest)
#include "two_oligo_panel_test.moc"
