// The find window `frmFind` on the sequence box: matches on any line, the end of the search,
// the two-click "Replace" and "Replace All" as one edit.
#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

#include "gui/find_window.hpp"
#include "gui/main_window.hpp"

using amplora::gui::FindWindow;
using amplora::gui::MainWindow;

// The test builds its own MainWindow and opens the find window through mnuEditFind; the window is
// reused, not rebuilt, between uses.
class FindWindowTest : public QObject {
    Q_OBJECT

  private:
    MainWindow* window_ = nullptr;

    QPlainTextEdit* Box() const { return window_->findChild<QPlainTextEdit*>("DNA"); }
    FindWindow* Find() const { return window_->findChild<FindWindow*>("frmFind"); }
    QPushButton* Button(const char* name) const { return Find()->findChild<QPushButton*>(name); }
    void Click(const char* name) { QTest::mouseClick(Button(name), Qt::LeftButton); }
    void Type(const char* box, const QString& text) {
        auto* edit = Find()->findChild<QLineEdit*>(box);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    // The "Searching finished." message, closed; its title, or an empty string when none.
    QString FinishedMessage() {
        // The message is looked up by object name. Deleting it means the next call returns an
        // empty string unless a new message was shown, and a wrong text gives "(wrong text)" so
        // the compare shows the failure.
        auto* message = Find()->findChild<QMessageBox*>("SearchingFinished");
        if (message == nullptr) return {};
        QString title =
            message->text() == "Searching finished." ? message->windowTitle() : "(wrong text)";
        delete message;
        return title;
    }

  private slots:
    void init() {
        window_ = new MainWindow;
        window_->show();
        window_->findChild<QAction*>("mnuEditFind")->trigger();
    }
    void cleanup() { delete window_; }

    void ButtonsOnlyWithSomethingToFind() {
        for (const char* name : {"FindNext", "cReplace", "cReplaceAll"}) {
            QVERIFY(!Button(name)->isEnabled());
        }
        // Replace text alone is not enough: the buttons need something in FindText.
        Type("ReplaceText", "x");
        QVERIFY(!Button("FindNext")->isEnabled());
        Type("FindText", "a");
        for (const char* name : {"FindNext", "cReplace", "cReplaceAll"}) {
            QVERIFY(Button(name)->isEnabled());
        }
    }

    void FindNextSelectsAMatchOnTheThirdLine() {
        Box()->setPlainText("acgt\nttgg\nccaa\ngcaat");
        // The search ignores case, so "CAA" finds "caa". In "acgt\nttgg\nccaa\ngcaat" the first
        // hit starts at 11 (5 + 5 characters before "ccaa", plus one), and the next at 16 in
        // "gcaat".
        Type("FindText", "CAA");
        Click("FindNext");
        QTextCursor cursor = Box()->textCursor();
        QCOMPARE(cursor.selectedText(), QString("caa"));
        QCOMPARE(cursor.selectionStart(), 11);
        Click("FindNext");
        QCOMPARE(Box()->textCursor().selectionStart(), 16);
        QCOMPARE(FinishedMessage(), QString());
        // The third click finds nothing more, shows the message titled "Find" and puts the cursor
        // back at 0.
        Click("FindNext");
        QCOMPARE(FinishedMessage(), QString("Find"));
        QCOMPARE(Box()->textCursor().position(), 0);
        // The next search starts again from the top, and a match at the first character counts.
        Type("FindText", "acg");
        Click("FindNext");
        QCOMPARE(Box()->textCursor().selectionStart(), 0);
    }

    void TwoReplaceClicksReplaceOneMatch() {
        Box()->setPlainText("ttacg\nacg");
        // The first cReplace click only selects the match; the second replaces it. Two more clicks
        // handle "acg" on the second line, and a fifth click, with no match left, shows the
        // message titled "Replace".
        Type("FindText", "ACG");
        Type("ReplaceText", "n");
        Click("cReplace");
        QCOMPARE(Box()->textCursor().selectedText(), QString("acg"));
        Click("cReplace");
        QCOMPARE(Box()->toPlainText(), QString("ttn\nacg"));
        Click("cReplace");
        Click("cReplace");
        QCOMPARE(Box()->toPlainText(), QString("ttn\nn"));
        // The workspace keeps the box text with \r\n line ends.
        QCOMPARE(window_->Workspace().BoxText(), std::string("ttn\r\nn"));
        Click("cReplace");
        QCOMPARE(FinishedMessage(), QString("Replace"));
    }

    void ReplaceAllIsOneEdit() {
        // All three case-insensitive matches (a, A, a) are replaced by the typed "aa".
        // Table()[1].Dna then holds the box lines joined without a line break: "aaaab" + "xaa".
        Box()->setPlainText("aAb\nxa");
        Type("FindText", "a");
        Type("ReplaceText", "aa");
        Click("cReplaceAll");
        QCOMPARE(Box()->toPlainText(), QString("aaaab\nxaa"));
        QCOMPARE(window_->Workspace().Table()[1].Dna, std::string("aaaabaa"));
        // A single undo restores the original text, so Replace All is one edit.
        Box()->undo();
        QCOMPARE(Box()->toPlainText(), QString("aAb\nxa"));
    }

    void StateIsKeptBetweenUses() {
        Box()->setPlainText("acgtacgt");
        Type("FindText", "cgt");
        Click("FindNext");
        // Cancel hides the window without clearing it. The Replace menu shows the same window,
        // with FindText still "cgt", and the search resumes after the earlier hit at 1, finding 5.
        QTest::mouseClick(Button("cCancel"), Qt::LeftButton);
        QVERIFY(!Find()->isVisible());
        window_->findChild<QAction*>("mnuEditReplace")->trigger();
        QVERIFY(Find()->isVisible());
        QCOMPARE(Find()->findChild<QLineEdit*>("FindText")->text(), QString("cgt"));
        Click("FindNext");
        QCOMPARE(Box()->textCursor().selectionStart(), 5);
    }
};

QTEST_MAIN(FindWindowTest)
#include "find_window_test.moc"
