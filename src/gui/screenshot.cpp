#include "gui/screenshot.hpp"

#include <QAction>
#include <QApplication>
#include <QPixmap>
#include <QTimer>

#include "gui/main_window.hpp"

namespace amplora::gui {
namespace {

// Time for the window manager to map the window and for the first paint.
constexpr int kSettleMs = 800;

}  // namespace

void ScheduleScreenshot(MainWindow& window, const QString& path) {
    window.findChild<QAction*>("mnuFileExample")->trigger();
    QTimer::singleShot(kSettleMs, &window, [&window, path] {
        const bool saved = window.grab().save(path, "PNG");
        QApplication::exit(saved ? 0 : 1);
    });
}

}  // namespace amplora::gui
