// amplora-gui: the desktop workbench. Takes one optional argument, the (possibly quoted) path
// of a sequence file to load at start-up; `--screenshot FILE [SEQUENCES]` instead saves a picture
// of the window, sized to the screen, with the built-in example (or the sequence file
// SEQUENCES) loaded and quits; `--screenshots FOLDER` saves a picture of
// every window into FOLDER and quits.
// The options are read before Qt starts: `--help` and `--version` print their text and quit,
// a usage error is one line and status 2, and a display that cannot be opened one line and
// status 1, all without opening a window.
#include <QApplication>
#include <QStringList>
#include <clocale>
#include <cstdio>
#include <string>

#include "app/version.hpp"
#include "gui/command_line.hpp"
#include "gui/display_check.hpp"
#include "gui/main_window.hpp"
#include "gui/screenshot.hpp"

namespace {

using amplora::gui::GuiOptions;

// Writes `text` to the standard output; false when it cannot be written.
bool Print(const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
           std::fflush(stdout) == 0;
}

// Writes "amplora-gui: `line`" to the standard error and returns `status`.
int Fail(const QString& line, int status) {
    std::fprintf(stderr, "amplora-gui: %s\n", line.toLocal8Bit().constData());
    return status;
}

// The exit status for --help or --version.
int AnswerWithoutWindow(const GuiOptions& options) {
    const std::string text = options.action == GuiOptions::Action::Help
                                 ? amplora::gui::GuiUsage().toStdString()
                                 : amplora::app::VersionText("amplora-gui") + "\n";
    if (Print(text)) return 0;
    return Fail("cannot write the standard output", 1);
}

}  // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const amplora::gui::ParsedGuiOptions parsed = amplora::gui::ParseGuiOptions(arguments);
    if (!parsed.error.isEmpty()) return Fail(parsed.error, 2);
    const GuiOptions& options = parsed.options;
    if (options.action == GuiOptions::Action::Help ||
        options.action == GuiOptions::Action::Version) {
        return AnswerWithoutWindow(options);
    }
    const QString display = amplora::gui::DisplayProblem(options.platform, options.display);
    if (!display.isEmpty()) return Fail(display, 1);

    QApplication application(argc, argv);
    QApplication::setApplicationName("Amplora");
    // Numbers are never written through the C library, but keep its decimal point fixed.
    std::setlocale(LC_NUMERIC, "C");

    amplora::gui::MainWindow window;
    window.show();
    if (options.action == GuiOptions::Action::Screenshot) {
        amplora::gui::ScheduleScreenshot(window, options.picture, options.file);
    } else if (options.action == GuiOptions::Action::Screenshots) {
        amplora::gui::ScheduleScreenshots(window, options.folder);
    } else if (!options.file.isEmpty()) {
        window.OpenSequenceFile(options.file);
    }
    return application.exec();
}
