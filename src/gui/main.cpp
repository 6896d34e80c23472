// amplora-gui: the desktop workbench. Takes one optional argument, the (possibly quoted) path
// of a sequence file to load at start-up; `--screenshot FILE [SEQUENCES]` instead saves a picture
// of the window, sized to the screen, with the built-in example (or the sequence file
// SEQUENCES) loaded and quits; `--screenshots FOLDER` saves a picture of
// every window into FOLDER and quits.
// `--help` and `--version` print their text and quit without opening a window (no display is
// needed for them).
#include <QApplication>
#include <QStringList>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/version.hpp"
#include "app/workspace.hpp"
#include "gui/main_window.hpp"
#include "gui/screenshot.hpp"

namespace {

constexpr const char* kUsage =
    "Usage: amplora-gui [FILE]\n"
    "       amplora-gui --screenshot PICTURE [FILE]\n"
    "       amplora-gui --screenshots FOLDER\n"
    "\n"
    "Amplora: PCR primer design and sequence analysis, the desktop workbench.\n"
    "\n"
    "  FILE                   sequence file to load at start-up (the path may be quoted)\n"
    "  --screenshot PICTURE   save a picture of the window with the example (or FILE), quit\n"
    "  --screenshots FOLDER   save a picture of every window into FOLDER and quit\n"
    "  -h, --help             print this help and quit\n"
    "  --version              print the version and source revision and quit\n"
    "\n"
    "Qt's own options (-platform, -style, ...) are accepted too.\n";

// Writes `text` to the standard output; false when it cannot be written.
bool Print(const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
           std::fflush(stdout) == 0;
}

// The exit status for --help or --version, or -1 when neither is asked for.
int AnswerWithoutWindow(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string text;
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            text = kUsage;
        } else if (std::strcmp(argv[i], "--version") == 0) {
            text = amplora::app::VersionText("amplora-gui") + "\n";
        } else {
            continue;
        }
        if (Print(text)) return 0;
        std::fputs("amplora-gui: cannot write the standard output\n", stderr);
        return 1;
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (int status = AnswerWithoutWindow(argc, argv); status >= 0) return status;
    QApplication application(argc, argv);
    QApplication::setApplicationName("Amplora");
    // Numbers are never written through the C library, but keep its decimal point fixed.
    std::setlocale(LC_NUMERIC, "C");

    amplora::gui::MainWindow window;
    window.show();
    QStringList arguments = QApplication::arguments();
    if (arguments.size() > 2 && arguments.at(1) == "--screenshot") {
        amplora::gui::ScheduleScreenshot(window, arguments.at(2),
                                         arguments.size() > 3 ? arguments.at(3) : QString());
    } else if (arguments.size() > 2 && arguments.at(1) == "--screenshots") {
        amplora::gui::ScheduleScreenshots(window, arguments.at(2));
    } else if (arguments.size() > 1) {
        std::string path = amplora::app::CommandLinePath(arguments.at(1).toStdString());
        if (!path.empty()) window.OpenSequenceFile(QString::fromStdString(path));
    }
    return application.exec();
}
