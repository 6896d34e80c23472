// The "Alignment Search" window reads its queries on every change of its text box, corrects
// its settings when a search starts and shows the capitals in the main window; the
// "Clustering" panel corrects its boxes when it runs.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "gui/alignment_search_window.hpp"
#include "gui/long_task.hpp"
#include "gui/main_window.hpp"
#include "gui/report_viewer.hpp"
#include "gui/tool_panels.hpp"

using amplora::gui::AlignmentSearchWindow;
using amplora::gui::LongTask;
using amplora::gui::MainWindow;
using amplora::gui::ReportViewer;

namespace {

const char* const kCore = "gattacacgtcctgaggtcatgcaag";

}  // namespace

class AlignmentSearchWindowTest : public QObject {
    Q_OBJECT

  private:
    MainWindow* window_ = nullptr;
    AlignmentSearchWindow* dialog_ = nullptr;
    std::unique_ptr<QTemporaryDir> dir_;

    template <typename T>
    T* Child(const char* name) const {
        return dialog_->findChild<T*>(name);
    }
    // Clicks `button` and waits for the analysis it started.
    bool ClickAndWait(QPushButton* button) {
        QSignalSpy ended(&window_->Tasks(), &LongTask::Ended);
        QTest::mouseClick(button, Qt::LeftButton);
        return ended.wait(10000);
    }

  private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        window_ = new MainWindow;
        window_->Settings().preferences.OutputFileName = dir_->filePath("result.txt").toStdString();
        window_->findChild<QPlainTextEdit*>("DNA")->setPlainText(
            QString(">list one\ntttttttttt") + kCore + "cccccccccc\n>list two\nacgtacgtaa\n");
        window_->show();
        window_->findChild<QAction*>("mnuAlignSearch")->trigger();
        dialog_ = window_->findChild<AlignmentSearchWindow*>("Dialog");
        QVERIFY(dialog_ != nullptr && dialog_->isVisible());
    }
    void cleanup() { delete window_; }

    void TypedQueriesShowTheirCount() {
        auto* text = Child<QPlainTextEdit>("Text1");
        for (const char* line : {">q1", "acgtacgt", ">q2", "ggcc"}) {
            QTest::keyClicks(text, line);
            QTest::keyClick(text, Qt::Key_Return);
        }
        QCOMPARE(Child<QLabel>("StatusBar1")->text(), QString("2 : DNA: 12"));
        QTest::mouseClick(Child<QPushButton>("Clean"), Qt::LeftButton);
        QCOMPARE(Child<QLabel>("StatusBar1")->text(), QString());
    }

    void SearchCorrectsTheSimilarityAndShowsCapitals() {
        Child<QPlainTextEdit>("Text1")->setPlainText(QString(">q\n") + kCore + "\n");
        Child<QLineEdit>("SimilarText")->setText("15");
        Child<QCheckBox>("CapsCheck")->setChecked(true);
        QVERIFY(ClickAndWait(Child<QPushButton>("OKButton")));
        QCOMPARE(Child<QLineEdit>("SimilarText")->text(), QString("80"));
        auto* viewer = window_->findChild<ReportViewer*>();
        QVERIFY(viewer != nullptr);
        QVERIFY(viewer->Text().contains("   Direct Search"));
        const QString box = window_->findChild<QPlainTextEdit*>("DNA")->toPlainText();
        QVERIFY(box.contains(QString(kCore).toUpper()));
        QVERIFY(box.contains("acgtacgtaa"));
    }

    void SimilarityIsCorrectedWhenEditingEnds() {
        auto* similarity = Child<QLineEdit>("SimilarText");
        similarity->setFocus();
        similarity->selectAll();
        QTest::keyClicks(similarity, "7");
        QCOMPARE(similarity->text(), QString("7"));
        QTest::keyClicks(similarity, "5");
        QCOMPARE(similarity->text(), QString("75"));
        similarity->setText("150");
        emit similarity->editingFinished();
        QCOMPARE(similarity->text(), QString("80"));
    }

    void ClusteringCorrectsTheWordSize() {
        QVERIFY(window_->Tools().Show("c5"));
        QWidget* panel = window_->Tools().Panel("c5");
        auto* word = panel->findChild<QLineEdit*>("wSize");
        word->setText("0");
        QVERIFY(ClickAndWait(panel->findChild<QPushButton*>("RunClustering")));
        QCOMPARE(word->text(), QString("10"));
        QCOMPARE(panel->findChild<QLineEdit*>("fSize")->text(), QString("15"));
    }
};

QTEST_MAIN(AlignmentSearchWindowTest)
#include "alignment_search_window_test.moc"
