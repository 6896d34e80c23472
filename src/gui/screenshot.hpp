#pragma once
#include <QString>

namespace amplora::gui {

class MainWindow;

// Sizes `window` to its screen, loads the built-in example (or the sequence file
// `sequenceFile` when one is named), lets it lay itself out, saves a picture of it to `path`
// (PNG) and quits the application with status 0, or 1 with one line on the standard error
// when the picture cannot be saved or the file cannot be read (no message box waits).
void ScheduleScreenshot(MainWindow& window, const QString& path,
                        const QString& sequenceFile = QString());

// Saves a picture of every window into the folder `folder`, made when missing, and quits
// (status 0, or 1 with one line on the standard error when a picture cannot be saved): the main
// window, sized to the screen, with the example and each panel of the tool tree; the options window
// with each tab; the preferences; a report viewer; the `SQL` window in both arrangements; the find
// window; the alignment and repeat search windows; the about box.
void ScheduleScreenshots(MainWindow& window, const QString& folder);

}  // namespace amplora::gui
