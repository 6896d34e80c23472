// The "Restriction" panel: its handlers keep the length filter and the end-type boxes
// consistent with "All type II restriction enzymes", the enzyme list is narrowed by a typed
// name, and "Run" opens the map of the loaded sequences.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "gui/window_fixture.hpp"

// Every test slot gets a fresh main window from the fixture, because init and cleanup run around
// each one. The window holds the one sequence "one" and shows panel "c6". Since requireChildren_
// is set, a misnamed control ends the test through qFatal instead of a null dereference.
class RestrictionPanelTest : public QObject, amplora::gui::testing::WindowFixture {
    Q_OBJECT

  private:
    // Shorthand for Child<QCheckBox>, so a missing box is fatal here as well.
    QCheckBox* Box(const char* name) const { return Child<QCheckBox>(name); }
    // Presses "Run" and returns the map's text.
    QString Run() {
        // Click is false when the task did not end within 5000 ms or its Ended signal reported
        // failure. The sentinel texts let QCOMPARE and QVERIFY2 print a readable mismatch instead
        // of the test crashing on a null viewer.
        if (!Click("RunEnzymes")) return "(no map)";
        // Viewer returns the first ReportViewer under the main window, so tests that run twice
        // delete the first viewer before looking again.
        auto* viewer = Viewer();
        return viewer != nullptr ? viewer->Text() : "(no viewer)";
    }

  private slots:
    void init() {
        // Set before OpenWindow and ShowPanel, so every Child lookup in this class is fatal on a
        // missing control.
        requireChildren_ = true;
        // The sequence has 24 bases: gaattc at 1 and 13, aagctt at 7 and gacgtc at 19. These are
        // the 1-based cut positions the maps below report.
        OpenWindow(">one\ngaattcaagcttgaattcgacgtc\n");
        // Turned off before any run, so the reports compared exactly below start directly with the
        // sequence name line.
        window_->ReportPreferences().ShowInfo = false;
        // A failed QVERIFY in init fails the current test and skips its body.
        QVERIFY(ShowPanel("c6"));
    }
    void cleanup() { CloseWindow(); }

    void MinCheckEnablesTheLengthList() {
        auto* list = Child<QComboBox>("EnzymeLengthList");
        // Five lengths from "4" to "8"; index 2 is picked below as the length 6 entry.
        QCOMPARE(list->count(), 5);
        QCOMPARE(list->itemText(0), QString("4"));
        QCOMPARE(list->itemText(4), QString("8"));
        // The list starts disabled and follows MinCheck: each click toggles it.
        QVERIFY(!list->isEnabled());
        Box("MinCheck")->click();
        QVERIFY(list->isEnabled());
        Box("MinCheck")->click();
        QVERIFY(!list->isEnabled());
    }

    void AllEnzymesCheckTakesOverTheBoxes() {
        auto* list = Child<QComboBox>("EnzymeLengthList");
        Box("MinCheck")->click();
        list->setCurrentIndex(2);
        Box("Over5Check")->click();
        Box("BluntCheck")->click();
        // Ticking "All" must untick and disable MinCheck, reset the list to index 0 and disable
        // it, and untick every end-type box, including those ticked just before.
        Box("AllEnzymesCheck")->click();
        QVERIFY(!Box("MinCheck")->isChecked());
        QVERIFY(!Box("MinCheck")->isEnabled());
        QVERIFY(!list->isEnabled());
        QCOMPARE(list->currentIndex(), 0);
        for (const char* name : {"Over5Check", "Over3Check", "BluntCheck"}) {
            QVERIFY2(!Box(name)->isChecked(), name);
        }
        // Unticking "All" hands the length controls back to the user.
        Box("AllEnzymesCheck")->click();
        QVERIFY(Box("MinCheck")->isEnabled());
        QVERIFY(list->isEnabled());
    }

    void RunMapsTheTickedEnzymes() {
        Box("MinCheck")->click();
        // Length 6, 5' overhang, enzymes that cut once, plus the list of noncutters.
        Child<QComboBox>("EnzymeLengthList")->setCurrentIndex(2);  // class 6
        Box("Over5Check")->click();
        Box("OneCutCheck")->click();
        Box("NotCutCheck")->click();
        const QString map = Run();
        // Each map line is the name, the site and the cut positions. The degenerate site GRCGYC
        // matches gacgtc at 19.
        QVERIFY2(
            map.startsWith("\n>one \n\nName   Sequence: Cut Positions  \nBsaHI  GRCGYC   :   19\n"),
            qPrintable(map));
        QVERIFY(map.contains("\nHindIII  AAGCTT   :   7\n"));
        // OneCutCheck drops EcoRI because GAATTC occurs at both 1 and 13.
        QVERIFY(!map.contains("EcoRI"));  // two sites
        // NotCutCheck adds a Noncutters section after the enzymes that cut.
        QVERIFY(map.contains("\nNoncutters: \n Acc65I "));
        QCOMPARE(Viewer()->windowTitle(), QString("Restriction"));
    }

    void TheTickedEnzymesOfTheListAreMapped() {
        auto* list = Child<QListWidget>("EnzymeList");
        // The full list has 309 enzymes. Filtering hides items but does not remove them, so the
        // loop below reads the hidden flag over all 309.
        QCOMPARE(list->count(), 309);
        // "hind" matches "HindIII" regardless of case, and it is the only enzyme left visible.
        Child<QLineEdit>("EnzymeFilter")->setText("hind");
        QStringList shown;
        for (int i = 0; i < list->count(); ++i) {
            if (!list->item(i)->isHidden()) shown << list->item(i)->text();
        }
        QCOMPARE(shown, QStringList({"HindIII"}));
        // front() assumes the exact-name match found an item.
        list->findItems("HindIII", Qt::MatchExactly).front()->setCheckState(Qt::Checked);
        // The new filter hides HindIII but keeps its tick: the run below still maps it.
        Child<QLineEdit>("EnzymeFilter")->setText("ecor");
        list->findItems("EcoRI", Qt::MatchExactly).front()->setCheckState(Qt::Checked);
        // Only the two ticked enzymes are mapped. EcoRI lists both of its cut positions on one
        // line.
        QCOMPARE(Run(), QString("\n>one \n\nName   Sequence: Cut Positions  \n"
                                "EcoRI  GAATTC   :   1  13\nHindIII  AAGCTT   :   7\n"));
    }

    void RunWithATypedSiteAndACircularSequence() {
        // Setting the box text alone leaves the table as it was; InterpretNow re-reads the box
        // before the run.
        window_->findChild<QPlainTextEdit*>("DNA")->setPlainText(">ring\nttcaaaaaaagaa\n");
        window_->InterpretNow();
        // A typed site is mapped under the name "Input".
        Child<QLineEdit>("EnzymeInput")->setText("GAATTC");
        // In the circular 13-base ring, GAATTC exists only across the join: gaa at 11–13 followed
        // by ttc at 1–3. That gives the single position 11.
        Child<QRadioButton>("oCircular")->click();
        Box("NotCutCheck")->click();
        QCOMPARE(Run(), QString("\n>ring \n\nName   Sequence: Cut Positions  \n"
                                "Input  GAATTC   :   11\n"));
        // An accepted typed site leaves the note label empty.
        QCOMPARE(Child<QLabel>("EnzymeNote")->text(), QString());
    }

    void ATypedSiteLastsOneRun() {
        // The lowercase site is shown uppercased in the map.
        Child<QLineEdit>("EnzymeInput")->setText("gaattc");
        QVERIFY(Run().contains("\nInput  GAATTC   :   1  13\n"));
        // Deleted so that the next Viewer() finds the second run's window.
        delete Viewer();
        Child<QLineEdit>("EnzymeInput")->clear();
        Box("MinCheck")->click();
        Child<QComboBox>("EnzymeLengthList")->setCurrentIndex(2);  // class 6
        // Length 6 and blunt ends leave only ZraI. No Input line appears in this second report.
        Box("BluntCheck")->click();
        QCOMPARE(Run(), QString("\n>one \n\nName   Sequence: Cut Positions  \n"
                                "ZraI  GACGTC   :   19\n"));
    }

    void LongMapLinesAreWrappedInTheViewer() {
        // A 4-base site run on an 8-base sequence gives one short map line.
        Child<QLineEdit>("EnzymeInput")->setText("gatc");
        window_->findChild<QPlainTextEdit*>("DNA")->setPlainText(">few\ngatcgatc");
        window_->InterpretNow();
        QVERIFY(Run().contains("\nInput  GATC   :   1  5"));
        auto* shown = Viewer()->findChild<QPlainTextEdit*>("ReportText");
        // Short maps are shown without wrapping.
        QCOMPARE(shown->lineWrapMode(), QPlainTextEdit::NoWrap);
        delete Viewer();

        // 3,000 positions on one line: wrapped at the window's width, so it scrolls freely.
        window_->findChild<QPlainTextEdit*>("DNA")->setPlainText(">many\n" +
                                                                 QString("gatc").repeated(3000));
        window_->InterpretNow();
        const QString map = Run();
        QVERIFY(map.contains("  11997\n"));
        shown = Viewer()->findChild<QPlainTextEdit*>("ReportText");
        // A line this long switches the viewer to wrapping at the widget's width.
        QCOMPARE(shown->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }

    void ARefusedTypedSiteIsExplained() {
        // The note below names the refused ten-base site. The run still goes ahead with "All"
        // ticked and maps EcoRI, and EnzymeNote explains the refusal.
        Child<QLineEdit>("EnzymeInput")->setText("nnnnnnnnnn");
        Box("AllEnzymesCheck")->click();
        QVERIFY(Run().contains("\nEcoRI  GAATTC   :   1  13\n"));
        QVERIFY(Child<QLabel>("EnzymeNote")->text().contains("more than 65,536 sites"));
    }
};

// QTEST_MAIN creates the application and runs each private slot with init and cleanup around it.
// The .moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(RestrictionPanelTest)
#include "restriction_panel_test.moc"
