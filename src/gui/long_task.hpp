#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "base/progress.hpp"

class QTimer;

namespace amplora::gui {

class MainWindow;
class WindowProgress;

// Runs one long analysis at a time off the window thread. The work gets a base::Progress
// that feeds the progress bar `PCRbar`, the first status bar's panel 3 and the Cancel button;
// while it runs, the window is busy (sequence box, molecule type and tool panels disabled).
// The work must only use what it captured (a snapshot of the table and settings), never the
// window or the workspace.
class LongTask : public QObject {
    Q_OBJECT
  public:
    // Work run on the worker thread; it may throw base::OperationCancelled.
    using Work = std::function<void(base::Progress&)>;
    // Run on the window thread after the work completed (not after a cancel or a failure).
    using Finish = std::function<void()>;

    explicit LongTask(MainWindow& window);
    // Cancels a running work and waits for it to stop.
    ~LongTask() override;

    // Starts `work` with `activity` shown in panel 3; false when another work is running.
    bool Start(const QString& activity, Work work, Finish finish);
    bool Running() const { return worker_.joinable(); }
    // Asks the running work to stop at its next check.
    void Cancel();

  signals:
    // The work ended: completed (finish has run), cancelled, or failed with `error`.
    void Ended(bool completed, const QString& error);

  private:
    void ShowProgress();
    void OnWorkEnded(bool completed, const QString& error);

    MainWindow& window_;
    std::shared_ptr<WindowProgress> progress_;
    std::thread worker_;
    Finish finish_;
    QTimer* poll_;
};

}  // namespace amplora::gui
