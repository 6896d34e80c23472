#pragma once
#include <QString>

namespace amplora::gui {

class MainWindow;

// Loads the built-in example into `window`, lets it lay itself out, saves a picture of it to
// `path` (PNG) and quits the application with status 0, or 1 when the picture cannot be saved.
void ScheduleScreenshot(MainWindow& window, const QString& path);

}  // namespace amplora::gui
