// The `SQL` window of the Database menu: each command arranges it, a search writes the report,
// and a removal rebuilds the sequence box as one edit, or the table when the box is not read.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "gui/long_task.hpp"
#include "gui/main_window.hpp"
#include "gui/report_viewer.hpp"
#include "gui/sql_window.hpp"

using amplora::gui::LongTask;
using amplora::gui::MainWindow;
using amplora::gui::ReportViewer;
using amplora::gui::SqlWindow;

// Each test gets a fresh, shown window with ShowInfo off, so the search reports compare as exact
// texts.
class SqlWindowTest : public QObject {
    Q_OBJECT

  private:
    MainWindow* window_ = nullptr;

    QPlainTextEdit* Box() const { return window_->findChild<QPlainTextEdit*>("DNA"); }
    // The SQL window is found by its object name.
    SqlWindow* Sql() const { return window_->findChild<SqlWindow*>("SQL"); }
    template <typename T>
    T* Control(const char* name) const {
        return Sql()->findChild<T*>(name);
    }
    // Presses "Search" and waits for the report; returns its text.
    QString Search() {
        // The spy is made before the click so that an early Ended is caught.
        QSignalSpy ended(&window_->Tasks(), &LongTask::Ended);
        QTest::mouseClick(Control<QPushButton>("Command1"), Qt::LeftButton);
        if (!ended.wait(5000)) return "(no report)";
        ReportViewer* viewer = window_->findChild<ReportViewer*>();
        QString text = viewer != nullptr ? viewer->Text() : QString("(no viewer)");
        // Deleted so that the next Search finds only the new viewer. Deleting a null pointer does
        // nothing.
        delete viewer;
        return text;
    }

  private slots:
    void init() {
        window_ = new MainWindow;
        window_->ReportPreferences().ShowInfo = false;
        window_->show();
    }
    void cleanup() { delete window_; }

    void EachCommandArrangesTheWindow() {
        window_->findChild<QAction*>("mnuAccesion")->trigger();
        QVERIFY(Sql()->isVisible());
        QCOMPARE(Sql()->windowTitle(), QString("Repeat Accessions Filter"));
        QVERIFY(Control<QCheckBox>("NameExactly")->isEnabled());
        QVERIFY(Control<QCheckBox>("SeqExactly")->isEnabled());
        // For the repeat filter the text field is both disabled and hidden, and the AND/OR choice
        // is fixed at OR.
        QVERIFY(!Control<QLineEdit>("SqlText")->isEnabled());
        QVERIFY(!Control<QLineEdit>("SqlText")->isVisible());
        QVERIFY(Control<QRadioButton>("OrOption")->isChecked());
        QVERIFY(!Control<QRadioButton>("OrOption")->isEnabled());
        QVERIFY(!Control<QRadioButton>("ANDOption")->isEnabled());

        // Ticked here to show that switching commands unticks it.
        Control<QCheckBox>("NameExactly")->setChecked(true);
        window_->findChild<QAction*>("mnuSpName")->trigger();
        QCOMPARE(Sql()->windowTitle(), QString("Searching String in Accession Names"));
        for (const char* name : {"NameExactly", "SeqExactly"}) {
            QVERIFY(!Control<QCheckBox>(name)->isChecked());
            QVERIFY(!Control<QCheckBox>(name)->isEnabled());
        }
        QVERIFY(Control<QLineEdit>("SqlText")->isEnabled());
        QVERIFY(Control<QLineEdit>("SqlText")->isVisible());
        QVERIFY(Control<QRadioButton>("ANDOption")->isEnabled());
        // The separator defaults to a single blank.
        QCOMPARE(Control<QLineEdit>("Separator")->text(), QString(" "));

        Control<QLineEdit>("SqlText")->setText("abc");
        Control<QCheckBox>("RemoveItem")->setChecked(true);
        // Command3 empties the search text and unticks removal; Command2 then hides the window.
        QTest::mouseClick(Control<QPushButton>("Command3"), Qt::LeftButton);
        QVERIFY(Control<QLineEdit>("SqlText")->text().isEmpty());
        QVERIFY(!Control<QCheckBox>("RemoveItem")->isChecked());
        QTest::mouseClick(Control<QPushButton>("Command2"), Qt::LeftButton);
        QVERIFY(!Sql()->isVisible());
    }

    void RemovalRebuildsTheBoxAndOneUndoRestoresIt() {
        const QString text = ">a\nacgt\n>b\nacgt\n>c\nggcc\n";
        Box()->setPlainText(text);
        window_->findChild<QAction*>("mnuAccesion")->trigger();
        // With SeqExactly, a and b repeat each other through the identical acgt. With RemoveItem,
        // b is dropped.
        Control<QCheckBox>("SeqExactly")->setChecked(true);
        Control<QCheckBox>("RemoveItem")->setChecked(true);
        // The report lists the repeat a. The box is then rewritten from the table: a leading blank
        // line, a blank after each line and no final newline.
        QCOMPARE(Search(), QString(">a \nacgt\n"));
        QCOMPARE(Box()->toPlainText(), QString(" \n>a \nacgt \n>c \nggcc"));
        // The table keeps the two remaining records.
        QCOMPARE(window_->Workspace().Table().Count(), 2);
        // One undo restores the whole original text, showing that the rebuild was a single edit.
        // The table follows back to three records.
        Box()->undo();
        QCOMPARE(Box()->toPlainText(), text);
        QCOMPARE(window_->Workspace().Table().Count(), 3);
        // Run twice, the second run finds nothing.
        QCOMPARE(Search(), QString(">a \nacgt\n"));
        QCOMPARE(Search(), QString());
        QCOMPARE(window_->Workspace().Table().Count(), 2);
    }

    void WordsFilterWithoutRemovalLeavesTheBox() {
        const QString text = ">ab one\nacgt\n>cd two\nggcc\n";
        Box()->setPlainText(text);
        window_->findChild<QAction*>("mnuSpName")->trigger();
        // "TWO" matches the word "two" after the first blank of the name, regardless of case.
        Control<QLineEdit>("SqlText")->setText("TWO");
        QCOMPARE(Search(), QString(">cd two \nggcc\n"));
        // Without RemoveItem, the box is left exactly as typed.
        QCOMPARE(Box()->toPlainText(), text);
        // An empty search text does nothing at all.
        Control<QLineEdit>("SqlText")->clear();
        QTest::mouseClick(Control<QPushButton>("Command1"), Qt::LeftButton);
        // An empty search text starts no task.
        QVERIFY(!window_->Tasks().Running());
    }

    void WithInterpretationOffTheTableKeepsExactlyTheRemainingRecords() {
        Box()->setPlainText(">a\nacgt\n>a\nttt\n>b\ngg\n");
        // After F12 the test relies on the table alone. The two records named a repeat under
        // NameExactly, and the later one (ttt) is removed.
        QTest::keyClick(window_, Qt::Key_F12);
        window_->findChild<QAction*>("mnuAccesion")->trigger();
        Control<QCheckBox>("NameExactly")->setChecked(true);
        Control<QCheckBox>("RemoveItem")->setChecked(true);
        QCOMPARE(Search(), QString(">a \nacgt\n"));
        const auto& table = window_->Workspace().Table();
        QCOMPARE(table.Count(), 2);
        // Index 2 holds b's sequence, the last remaining record.
        QCOMPARE(table[2].Dna, std::string("gg"));
        // The box is rebuilt from the table in the same blank-padded form as above.
        QCOMPARE(Box()->toPlainText(), QString(" \n>a \nacgt \n>b \ngg"));
    }
};

QTEST_MAIN(SqlWindowTest)
#include "sql_window_test.moc"
