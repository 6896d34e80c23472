// The "Alignment Search" window reads its queries on every change of its text box, corrects
// its settings when a search starts and shows the capitals in the main window; the
// "Clustering" panel corrects its boxes when it runs.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "gui/alignment_search_window.hpp"
#include "gui/tool_panels.hpp"
#include "gui/window_fixture.hpp"

using amplora::gui::AlignmentSearchWindow;

namespace {

// kCore is placed between ten t's and ten c's in the first window sequence and is also used as the
// query in the search test, so the direct search has an exact whole-query hit.
const char* const kCore = "gattacacgtcctgaggtcatgcaag";

}  // namespace

// Each test gets a new main window from WindowFixture holding two sequences and opens the
// alignment search dialog through its menu action; cleanup closes the window again.
class AlignmentSearchWindowTest : public QObject, amplora::gui::testing::WindowFixture {
    Q_OBJECT

  private slots:
    void init() {
        // The second sequence, acgtacgtaa, does not contain the query, so the search test can
        // check that it stays in lower case beside the capitalised hit.
        OpenWindow(QString(">list one\ntttttttttt") + kCore + "cccccccccc\n>list two\nacgtacgtaa\n",
                   false);
        window_->findChild<QAction*>("mnuAlignSearch")->trigger();
        // The dialog is found by the object name "Dialog" under the main window, so a null here
        // means the menu action did not create it.
        panel_ = window_->findChild<AlignmentSearchWindow*>("Dialog");
        QVERIFY(panel_ != nullptr && panel_->isVisible());
    }
    void cleanup() { CloseWindow(); }

    void TypedQueriesShowTheirCount() {
        auto* text = Child<QPlainTextEdit>("Text1");
        // Typing each line and then Return runs the text box's change handler on every keystroke,
        // as a user would; the result is 2 queries of 8 + 4 = 12 bases.
        for (const char* line : {">q1", "acgtacgt", ">q2", "ggcc"}) {
            QTest::keyClicks(text, line);
            QTest::keyClick(text, Qt::Key_Return);
        }
        QCOMPARE(Child<QLabel>("StatusBar1")->text(), QString("2 : DNA: 12"));
        // Clean empties the queries, and the status line must follow that change to an empty text.
        QTest::mouseClick(Child<QPushButton>("Clean"), Qt::LeftButton);
        QCOMPARE(Child<QLabel>("StatusBar1")->text(), QString());
    }

    void SearchCorrectsTheSimilarityAndShowsCapitals() {
        Child<QPlainTextEdit>("Text1")->setPlainText(QString(">q\n") + kCore + "\n");
        Child<QLineEdit>("SimilarText")->setText("15");
        Child<QCheckBox>("CapsCheck")->setChecked(true);
        QVERIFY(Click("OKButton", 10000));
        // The similarity of 15 is out of range, and starting the search puts 80 in its place.
        QCOMPARE(Child<QLineEdit>("SimilarText")->text(), QString("80"));
        auto* viewer = Viewer();
        QVERIFY(viewer != nullptr);
        QVERIFY(viewer->Text().contains("   Direct Search"));
        const QString box = window_->findChild<QPlainTextEdit*>("DNA")->toPlainText();
        // With CapsCheck on, the matched stretch of the first sequence appears in capitals in the
        // main box, while the unmatched second sequence keeps its lower case.
        QVERIFY(box.contains(QString(kCore).toUpper()));
        QVERIFY(box.contains("acgtacgtaa"));
    }

    void SimilarityIsCorrectedWhenEditingEnds() {
        auto* similarity = Child<QLineEdit>("SimilarText");
        similarity->setFocus();
        similarity->selectAll();
        // Keystrokes are not corrected while typing: 7 and then 75 both stay as typed, although 7
        // is below the range.
        QTest::keyClicks(similarity, "7");
        QCOMPARE(similarity->text(), QString("7"));
        QTest::keyClicks(similarity, "5");
        QCOMPARE(similarity->text(), QString("75"));
        similarity->setText("150");
        // Emitting editingFinished directly plays the part of the box losing focus, and only then
        // is 150 replaced by 80.
        emit similarity->editingFinished();
        QCOMPARE(similarity->text(), QString("80"));
    }

    void ClusteringCorrectsTheWordSize() {
        QVERIFY(ShowPanel("c5"));
        auto* word = Child<QLineEdit>("wSize");
        // A word size of 0 is corrected to 10 by the run, and fSize reads 15 after the run.
        word->setText("0");
        QVERIFY(Click("RunClustering", 10000));
        QCOMPARE(word->text(), QString("10"));
        QCOMPARE(Child<QLineEdit>("fSize")->text(), QString("15"));
    }
};

QTEST_MAIN(AlignmentSearchWindowTest)
#include "alignment_search_window_test.moc"
