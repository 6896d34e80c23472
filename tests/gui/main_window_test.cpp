// The main window as a view over the workspace: typing, F12, Clear Sequence, files, the
// molecule-type list and the busy state.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include "app/workspace.hpp"
#include "gui/main_window.hpp"
#include "gui/report_viewer.hpp"

using amplora::gui::MainWindow;

// Test fixture for the main window. Qt Test runs init before each test slot and cleanup after it,
// so every test starts from a newly built window with an empty box.
class MainWindowTest : public QObject {
    Q_OBJECT

  private:
    // Owned by the fixture: it is created in init and deleted in cleanup.
    MainWindow* window_ = nullptr;

    // Finds the sequence box by its object name. The helpers below also look widgets up by name,
    // so renaming a widget breaks these tests.
    QPlainTextEdit* Box() const { return window_->findChild<QPlainTextEdit*>("DNA"); }
    // Looks up the status bar by name, then the label inside it, and returns that label's text.
    QString Panel(const char* bar, const char* panel) const {
        return window_->findChild<QStatusBar*>(bar)->findChild<QLabel*>(panel)->text();
    }
    QAction* Action(const char* name) const { return window_->findChild<QAction*>(name); }
    // Number of records the workspace has read from the box.
    int32_t Records() const { return window_->Workspace().Table().Count(); }

  private slots:
    // The wait makes the test fail early if the window never becomes active. The F12 presses in
    // later tests are sent to the window itself.
    void init() {
        window_ = new MainWindow;
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_));
    }
    void cleanup() { delete window_; }

    // A new window has an empty box, the F12 hint in the second panel, interpretation switched on,
    // and "DNA & RNA" chosen in the type list.
    void StartsEmptyWithTheF12Hint() {
        QVERIFY(Box()->toPlainText().isEmpty());
        QCOMPARE(Panel("StatusBar1", "Panel2"), QString(amplora::app::kF12Hint.data()));
        QVERIFY(Action("mnuEditInterpretation")->isChecked());
        QCOMPARE(window_->findChild<QComboBox*>("ListDNA")->currentText(), QString("DNA & RNA"));
    }

    // A header line and eight letters make one record. Panel1 shows the record count and its
    // length. "acgtacgt" has two of each base and no N, so Panel2 begins "A=2 T=2 C=2 G=2 N=0".
    void TypingUpdatesTheStatusPanels() {
        QTest::keyClicks(Box(), ">seq1");
        QTest::keyClick(Box(), Qt::Key_Return);
        QTest::keyClicks(Box(), "acgtacgt");
        QCOMPARE(Records(), 1);
        QCOMPARE(Panel("StatusBar1", "Panel1"), QString("1 : 8bp"));
        QVERIFY(Panel("StatusBar1", "Panel2").startsWith("A=2 T=2 C=2 G=2 N=0"));
        // The workspace sees the box with CR LF line ends.
        QCOMPARE(window_->Workspace().BoxText(), std::string(">seq1\r\nacgtacgt"));
    }

    // F12 switches interpretation off and on. While it is off, the table keeps "acgt" and typing
    // "ggcc" does not reach it. Record numbers in the table start at 1.
    void F12OffLeavesTheTableAsItWas() {
        QTest::keyClicks(Box(), "acgt");
        QCOMPARE(window_->Workspace().Table()[1].Dna, std::string("acgt"));
        QTest::keyClick(window_, Qt::Key_F12);
        QVERIFY(!Action("mnuEditInterpretation")->isChecked());
        QTest::keyClicks(Box(), "ggcc");
        QCOMPARE(window_->Workspace().Table()[1].Dna, std::string("acgt"));
        QCOMPARE(Panel("StatusBar1", "Panel1"), QString("1 : 4bp"));
        // Switching it on again re-reads the box at once.
        QTest::keyClick(window_, Qt::Key_F12);
        QVERIFY(Action("mnuEditInterpretation")->isChecked());
        // The re-read joins the two pieces of typing: "acgt" + "ggcc" gives "acgtggcc", which is
        // 8bp.
        QCOMPARE(window_->Workspace().Table()[1].Dna, std::string("acgtggcc"));
        QCOMPARE(Panel("StatusBar1", "Panel1"), QString("1 : 8bp"));
    }

    // Before the clear, the test changes the type list and switches F12 off. This proves that
    // Clear Sequence resets both, as well as emptying the box, the table and the panels.
    void ClearSequenceRestoresTheF12Hint() {
        Action("mnuFileExample")->trigger();
        QCOMPARE(Panel("StatusBar1", "Panel1"), QString("1 : 1416bp"));
        QVERIFY(Box()->toPlainText().startsWith(">seq1 -op=false -ccm=wss< \n"));
        window_->findChild<QComboBox*>("ListDNA")->setCurrentIndex(1);
        QTest::keyClick(window_, Qt::Key_F12);
        Action("mnuFileClear")->trigger();
        QVERIFY(Box()->toPlainText().isEmpty());
        QCOMPARE(Records(), 0);
        QCOMPARE(Panel("StatusBar1", "Panel1"), QString());
        QCOMPARE(Panel("StatusBar1", "Panel2"), QString(amplora::app::kF12Hint.data()));
        QCOMPARE(window_->findChild<QComboBox*>("ListDNA")->currentIndex(), 0);
        QVERIFY(Action("mnuEditInterpretation")->isChecked());
        // Interpretation is on again after the clear.
        QTest::keyClicks(Box(), "acg");
        QCOMPARE(Records(), 1);
    }

    // QTRY_VERIFY polls until the layout has caught up with each resize. When the label is too
    // narrow for its text, the whole text moves into the tooltip and the label text itself stays
    // unshortened.
    void StatusPanelsShowTheirWholeTextOrATipWithIt() {
        Action("mnuFileExample")->trigger();
        QLabel* panel = window_->findChild<QStatusBar*>("StatusBar1")->findChild<QLabel*>("Panel2");
        const QString whole = panel->text();
        QVERIFY(whole.contains(" CG%="));
        window_->resize(1900, 700);
        QTRY_VERIFY(panel->width() >= panel->fontMetrics().horizontalAdvance(whole));
        QCOMPARE(panel->toolTip(), QString());
        window_->resize(500, 700);
        QTRY_VERIFY(panel->width() < panel->fontMetrics().horizontalAdvance(whole));
        QCOMPARE(panel->toolTip(), whole);
        QCOMPARE(panel->text(), whole);
    }

    // With the protein type chosen, each amino acid becomes a degenerate codon: m gives atg, k
    // gives aar and * gives tar. The three letters therefore make nine bases.
    void ProteinTypeChangesHintAndStatus() {
        QTest::keyClicks(Box(), "mk*");
        window_->findChild<QComboBox*>("ListDNA")->setCurrentIndex(1);
        QCOMPARE(window_->findChild<QLabel*>("HintLabel")->text(),
                 QString(amplora::app::kProteinHint.data()));
        QCOMPARE(Panel("StatusBar1", "Panel1"), QString("Protein"));
        QCOMPARE(window_->Workspace().Table()[1].Dna, std::string("atgaartar"));
    }

    // Typing "/?" in a header puts the workspace's comline text in its place. The replacement
    // shows in the box and in the text the workspace reads.
    void OptionTagsReplaceTheQuestionMarkInTheBox() {
        window_->Workspace().comline = "-op=false";
        QTest::keyClicks(Box(), ">s /?");
        QCOMPARE(Box()->toPlainText(), QString(">s -op=false"));
        QCOMPARE(window_->Workspace().BoxText(), std::string(">s -op=false"));
    }

    // setPlainText does not make the record at once. QTRY_COMPARE polls until the deferred read
    // has made it, and all 300000 letters are then in that one record.
    void LargePasteIsReadOnceTypingPauses() {
        QString big = ">big\n" + QString(300000, 'a');
        Box()->setPlainText(big);
        QTRY_COMPARE(Records(), 1);
        QCOMPARE(window_->Workspace().Table()[1].Dna.size(), size_t{300000});
    }

    // Both files are opened into the same window. Each open replaces the earlier records, so the
    // count stays 2. Mixed LF and CR LF endings, and RTF \par breaks, all come out as LF lines in
    // the box.
    void OpensPlainAndRtfFiles() {
        QTemporaryDir dir;
        const struct {
            const char* name;
            QByteArray bytes;
        } files[] = {
            {"plain.fa", ">one\nacgt\n>two\r\nggcc\r\n"},
            {"word.rtf",
             "{\\rtf1\\ansi{\\fonttbl{\\f0 Courier New;}}\\f0 >one\\par acgt\\par "
             ">two\\par ggcc\\par}"},
        };
        for (const auto& file : files) {
            QString path = dir.filePath(file.name);
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(file.bytes);
            out.close();
            QVERIFY(window_->OpenSequenceFile(path));
            QCOMPARE(Records(), 2);
            QCOMPARE(window_->Workspace().Table()[2].Dna, std::string("ggcc"));
            QVERIFY(Box()->toPlainText().startsWith(">one\nacgt\n"));
            QVERIFY(Panel("StatusBar2", "Panel2").contains(file.name));
        }
    }

    // Menu gives back the same menu for a caption it has already made. "&Alignment" is made before
    // "&PCR", yet the bar keeps its fixed order.
    void MenusKeepTheirPlaceWhateverTheOrderTheyAreAddedIn() {
        window_->Menu("&Alignment");
        window_->Menu("&PCR");
        QCOMPARE(window_->Menu("&PCR"), window_->Menu("&PCR"));
        QStringList captions;
        for (QAction* action : window_->menuBar()->actions()) captions << action->text();
        QCOMPARE(captions, QStringList({"&File", "&Edit", "&View", "&PCR", "&Search", "&Tools",
                                        "&Database", "&Alignment", "&Help"}));
    }

    // The help text opens in a ReportViewer owned by the window, with any CR characters removed.
    void PcrHelpOpensTheTagHelp() {
        Action("mnuPCRHelp")->trigger();
        auto* viewer = window_->findChild<amplora::gui::ReportViewer*>();
        QVERIFY(viewer != nullptr);
        QCOMPARE(viewer->windowTitle(), QString("PCR Help"));
        QVERIFY(!viewer->Text().isEmpty());
        QVERIFY(!viewer->Text().contains('\r'));
    }

    // SetBusy(true) disables the box, the type list and the commands, and shows the Cancel button.
    // SetBusy(false) undoes each of these.
    void BusyWindowLocksTheBoxAndItsCommands() {
        window_->SetBusy(true);
        QVERIFY(!Box()->isEnabled());
        QVERIFY(!window_->findChild<QComboBox*>("ListDNA")->isEnabled());
        QVERIFY(!Action("mnuFileOpen")->isEnabled());
        QVERIFY(!Action("ToolButton2")->isEnabled());
        QVERIFY(window_->CancelButton()->isVisible());
        window_->SetBusy(false);
        QVERIFY(Box()->isEnabled());
        QVERIFY(Action("ToolButton2")->isEnabled());
        QVERIFY(!window_->CancelButton()->isVisible());
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because Q_OBJECT is declared inside this
// .cpp file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
