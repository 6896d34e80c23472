// amplora-gui: the desktop workbench. Takes one optional argument, the (possibly quoted) path
// of a sequence file to load at start-up; `--screenshot FILE [SEQUENCES]` instead saves a picture
// of the window, sized to the screen, with the built-in example (or the sequence file
// SEQUENCES) loaded and quits; `--screenshots FOLDER` saves a picture of
// every window into FOLDER and quits.
#include <QApplication>
#include <QStringList>
#include <clocale>

#include "app/workspace.hpp"
#include "gui/main_window.hpp"
#include "gui/screenshot.hpp"

int main(int argc, char** argv) {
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
