#pragma once
#include <QString>
#include <QStringList>

namespace amplora::gui {

// What amplora-gui is asked to do by its command line.
struct GuiOptions {
    enum class Action { Window, Screenshot, Screenshots, Help, Version };
    Action action = Action::Window;
    QString file;     // the sequence file to load (Window, Screenshot); empty: none
    QString picture;  // Screenshot: where the picture goes
    QString folder;   // Screenshots: where the pictures go
    // Qt's own -platform and -display, which decide where the window is drawn.
    QString platform;
    QString display;
};

// The options, or a one-line usage error (without the program's name) for an unknown option,
// a missing value, a second file, --screenshot with --screenshots, or a picture or folder
// that cannot be written. `error` empty means success.
struct ParsedGuiOptions {
    GuiOptions options;
    QString error;
};

// Reads the program's arguments (`arguments[0]` is the program). Qt's own options (-platform,
// -style, ...) are accepted and passed over, but for -platform and -display, which are kept.
// A quoted file path loses its quotes. Reads no file; checks output paths only.
ParsedGuiOptions ParseGuiOptions(const QStringList& arguments);

// The text of --help.
QString GuiUsage();

}  // namespace amplora::gui
