/*
 * Runs one analysis on a worker thread while the window shows its progress. Start creates a fresh
 * WindowProgress that the worker and the window share. It then starts a 100 ms timer that copies
 * the maximum, value and status onto the bar and panel 3, and launches the thread. When the work
 * returns or throws, the worker queues OnWorkEnded onto the window thread. That call joins the
 * thread, restores the window and runs the finish callback only when the work completed. Cancel
 * only sets a flag that the work has to check.
 */
#include "gui/long_task.hpp"

#include <QMessageBox>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <new>

#include "gui/main_window.hpp"

namespace amplora::gui {

// The progress of the running work, written by the worker and read by the window's timer.
class WindowProgress final : public base::Progress {
  public:
    // A new maximum resets the value, so each stage starts the bar at zero.
    void SetMaximum(int maximum) override {
        maximum_.store(maximum);
        value_.store(0);
    }
    void SetValue(int value) override { value_.store(value); }
    // A string isn't atomic, so the worker's writes and the timer's reads share the mutex.
    void SetStatus(std::string_view text) override {
        std::lock_guard lock(mutex_);
        status_.assign(text);
    }
    bool Cancelled() const override { return cancelled_.load(); }

    void Cancel() { cancelled_.store(true); }
    int Maximum() const { return maximum_.load(); }
    int Value() const { return value_.load(); }
    std::string Status() const {
        std::lock_guard lock(mutex_);
        return status_;
    }

  private:
    std::atomic<int> maximum_{0};
    std::atomic<int> value_{0};
    std::atomic<bool> cancelled_{false};
    mutable std::mutex mutex_;
    std::string status_;
};

namespace {

constexpr int kProgressPollMs = 100;

}  // namespace

// The Cancel button is connected once, for as long as this object lives; a click while no work
// runs only disables the button.
LongTask::LongTask(MainWindow& window) : QObject(&window), window_(window) {
    poll_ = new QTimer(this);
    poll_->setInterval(kProgressPollMs);
    connect(poll_, &QTimer::timeout, this, &LongTask::ShowProgress);
    connect(window_.CancelButton(), &QPushButton::clicked, this, &LongTask::Cancel);
}

LongTask::~LongTask() {
    if (progress_) progress_->Cancel();
    if (worker_.joinable()) worker_.join();
}

bool LongTask::Start(const QString& activity, Work work, Finish finish) {
    if (Running()) return false;
    // Each run gets a new progress object, so a cancel flag from an earlier run never carries
    // over.
    progress_ = std::make_shared<WindowProgress>();
    finish_ = std::move(finish);
    window_.SetBusy(true);
    window_.ShowActivity(activity);
    window_.ProgressBar()->setRange(0, 0);  // busy until the work sets a maximum
    poll_->start();
    // The thread holds its own shared_ptr to the progress, so the object stays valid for the
    // worker even after OnWorkEnded resets progress_.
    worker_ = std::thread([this, activity, work = std::move(work), progress = progress_] {
        bool completed = false;
        QString error;
        // A throw of OperationCancelled leaves completed false and error empty, so it ends exactly
        // like a cancel. Work that returns normally after a cancel also counts as not completed.
        try {
            work(*progress);
            completed = !progress->Cancelled();
        } catch (const base::OperationCancelled&) {
        } catch (const std::bad_alloc&) {
            error = tr("Not enough memory for \"%1\"; nothing was changed.").arg(activity);
        } catch (const std::exception& e) {
            error = QString::fromStdString(e.what());
        }
        // Queued onto this object's thread, so OnWorkEnded runs on the window thread; by then the
        // worker only has to return, so the join there is brief.
        QMetaObject::invokeMethod(
            this, [this, completed, error] { OnWorkEnded(completed, error); },
            Qt::QueuedConnection);
    });
    return true;
}

void LongTask::Cancel() {
    if (progress_) progress_->Cancel();
    window_.CancelButton()->setEnabled(false);
}

// While the maximum is still 0, the bar keeps the busy range from Start. The value is clamped to
// the maximum; for example, maximum 50 and value 53 show 50.
void LongTask::ShowProgress() {
    if (!progress_) return;
    QProgressBar* bar = window_.ProgressBar();
    int maximum = progress_->Maximum();
    if (maximum > 0) {
        bar->setRange(0, maximum);
        bar->setValue(std::min(progress_->Value(), maximum));
    }
    std::string status = progress_->Status();
    // An empty status keeps the activity text that Start set.
    if (!status.empty()) window_.ShowActivity(QString::fromStdString(status));
}

void LongTask::OnWorkEnded(bool completed, const QString& error) {
    // Joining before finish runs makes Running() false, so a finish callback may start another
    // task.
    worker_.join();
    poll_->stop();
    progress_.reset();
    window_.ProgressBar()->setRange(0, 100);
    window_.SetBusy(false);
    window_.ShowActivity(completed ? QString() : error.isEmpty() ? tr("Cancelled.") : error);
    // finish_ is moved out and cleared before the call, so a finish that starts a new task stores
    // its own callback without it being overwritten.
    Finish finish = std::move(finish_);
    finish_ = nullptr;
    if (completed && finish) finish();
    emit Ended(completed, error);
    if (!error.isEmpty()) {
        // The box deletes itself on close, and open() returns without waiting, so Ended has
        // already been emitted when the warning shows.
        auto* box = new QMessageBox(QMessageBox::Warning, window_.windowTitle(), error,
                                    QMessageBox::Ok, &window_);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }
}

}  // namespace amplora::gui
