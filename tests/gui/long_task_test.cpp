// Long analyses off the window thread: the window is busy while they run, the Cancel button
// stops them, and their result reaches the window thread afterwards.
#include <QApplication>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>

#include "gui/long_task.hpp"
#include "gui/main_window.hpp"
#include "gui/report_handoff.hpp"
#include "gui/report_viewer.hpp"

using amplora::base::Progress;
using amplora::gui::LongTask;
using amplora::gui::MainWindow;

// The window is created but never shown, so visibility is checked with isVisibleTo.
class LongTaskTest : public QObject {
    Q_OBJECT

  private:
    MainWindow* window_ = nullptr;

    bool BoxEnabled() const { return window_->findChild<QPlainTextEdit*>("DNA")->isEnabled(); }

  private slots:
    void init() { window_ = new MainWindow; }
    void cleanup() { delete window_; }

    void CompletedWorkFinishesOnTheWindowThread() {
        // The worker spins until release is set, which holds the task open while the busy state,
        // the refused second start and the progress bar are checked.
        std::atomic<bool> release{false};
        QThread* finishThread = nullptr;
        QSignalSpy ended(&window_->Tasks(), &LongTask::Ended);
        bool started = window_->Tasks().Start(
            "Working",
            [&release](Progress& progress) {
                progress.SetMaximum(4);
                progress.SetValue(2);
                progress.SetStatus("Step 2 of 4");
                while (!release.load()) QThread::msleep(1);
            },
            [&finishThread] { finishThread = QThread::currentThread(); });
        QVERIFY(started);
        QVERIFY(!BoxEnabled());
        // Only one analysis runs at a time.
        QVERIFY(!window_->Tasks().Start(
            "Other", [](Progress&) {}, [] {}));
        // The progress value is set on the worker thread, and QTRY_COMPARE polls until it reaches
        // the bar on the window thread.
        QTRY_COMPARE(window_->ProgressBar()->value(), 2);
        release.store(true);
        QTRY_COMPARE(ended.count(), 1);
        // Ended's first argument is true for completed work, and the finish callback must have run
        // on the application's main thread.
        QCOMPARE(ended.at(0).at(0).toBool(), true);
        QCOMPARE(finishThread, QApplication::instance()->thread());
        QVERIFY(BoxEnabled());
        QVERIFY(!window_->Tasks().Running());
    }

    void CancelStopsTheWorkWithoutFinishing() {
        bool finished = false;
        QSignalSpy ended(&window_->Tasks(), &LongTask::Ended);
        window_->Tasks().Start(
            "Working",
            [](Progress& progress) {
                for (;;) {
                    // Once Cancel is pressed, ThrowIfCancelled throws out of the endless loop.
                    // That ends the task with false and skips the finish callback.
                    amplora::base::ThrowIfCancelled(progress);
                    QThread::msleep(1);
                }
            },
            [&finished] { finished = true; });
        QVERIFY(window_->CancelButton()->isVisibleTo(window_));
        window_->CancelButton()->click();
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(ended.at(0).at(0).toBool(), false);
        QVERIFY(!finished);
        QVERIFY(BoxEnabled());
        QVERIFY(!window_->CancelButton()->isVisibleTo(window_));
    }

    void FailureIsReportedAndFreesTheWindow() {
        QSignalSpy ended(&window_->Tasks(), &LongTask::Ended);
        window_->Tasks().Start(
            "Working", [](Progress&) { throw std::runtime_error("out of range"); }, [] {});
        QTRY_COMPARE(ended.count(), 1);
        // The exception's message arrives as Ended's second argument.
        QCOMPARE(ended.at(0).at(1).toString(), QString("out of range"));
        QVERIFY(BoxEnabled());
    }

    void ReportTaskShowsItsTextInTheViewer() {
        QSignalSpy ended(&window_->Tasks(), &LongTask::Ended);
        // The report's \r\n line ends are shown as \n in a viewer created as a child of the window
        // and titled with the task name.
        QVERIFY(amplora::gui::RunReportTask(*window_, "Result",
                                            [](Progress&) { return std::string("line 1\r\n"); }));
        QTRY_COMPARE(ended.count(), 1);
        auto* viewer = window_->findChild<amplora::gui::ReportViewer*>();
        QVERIFY(viewer != nullptr);
        QCOMPARE(viewer->windowTitle(), QString("Result"));
        QCOMPARE(viewer->Text(), QString("line 1\n"));
    }

    void ClosingTheWindowStopsARunningWork() {
        // The worker stops only when Cancelled turns true, so deleting the window must cancel it
        // for the test to end.
        window_->Tasks().Start(
            "Working",
            [](Progress& progress) {
                while (!progress.Cancelled()) QThread::msleep(1);
            },
            [] {});
        delete window_;  // must not hang or touch the destroyed window
        // Resetting the pointer lets cleanup delete nullptr harmlessly.
        window_ = nullptr;
    }
};

QTEST_MAIN(LongTaskTest)
#include "long_task_test.moc"
