/*
 * Takes PNG pictures of the running program and then quits. ScheduleScreenshot pictures the main
 * window once, after loading a sequence file or the example. ScheduleScreenshots walks through the
 * scenes built by Scenes: each scene closes the other top-level windows, brings one view forward
 * by showing a tool or triggering a named menu action, and after a fixed wait finds the widget to
 * picture. RunScene chains the scenes through single-shot timers, so each one finishes before the
 * next starts. Any failure prints a line to standard error and exits with status 1; success exits
 * with 0.
 */
#include "gui/screenshot.hpp"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "base/output_file.hpp"
#include "gui/main_window.hpp"
#include "gui/report_viewer.hpp"
#include "gui/tool_panels.hpp"

namespace amplora::gui {
namespace {

// Time for the window manager to map the window and for the first paint.
constexpr int kSettleMs = 800;
// Time for a window shown by a scene to lay itself out.
constexpr int kSceneMs = 1000;

// One picture: `show` brings a window forward; once it has settled, `find` returns the widget
// to save.
struct Scene {
    QString name;
    std::function<void()> show;
    std::function<QWidget*()> find;
};

void Trigger(MainWindow& window, const char* action) {
    // The action is looked up by object name among the main window's children.
    window.findChild<QAction*>(action)->trigger();
}

void CloseOthers(MainWindow& window) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Every other visible top-level window is closed, so each picture shows only the window
        // its scene opens.
        if (widget != &window && widget->isVisible()) widget->close();
    }
}

// The visible window of class `T` named `name` (any name when empty).
template <typename T>
QWidget* Shown(MainWindow& window, const char* name = nullptr) {
    // Only children of the main window are searched. The first visible match is returned, or null
    // when there is none.
    for (T* widget : window.findChildren<T*>()) {
        if (widget->isVisible() && (name == nullptr || widget->objectName() == name)) {
            return widget;
        }
    }
    return nullptr;
}

std::vector<Scene> Scenes(MainWindow& window) {
    std::vector<Scene> scenes;
    auto* tree = window.findChild<QTreeWidget*>("ToolTree");
    // There is one scene per top-level item of the tool tree, named "main-" plus the key the item
    // stores under Qt::UserRole. The picture is the whole main window.
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QString key = tree->topLevelItem(i)->data(0, Qt::UserRole).toString();
        scenes.push_back({"main-" + key,
                          [&window, key] {
                              CloseOthers(window);
                              window.Tools().Show(key);
                          },
                          [&window] { return &window; }});
    }
    auto* options = window.findChild<QTabWidget*>("tbsOptions");
    // Tab scenes open the options window through its menu action and switch to tab `tab`. Their
    // names count from 1, and there are none when no tbsOptions widget exists.
    for (int tab = 0; options != nullptr && tab < options->count(); ++tab) {
        scenes.push_back({QString("options-tab%1").arg(tab + 1),
                          [&window, options, tab] {
                              CloseOthers(window);
                              Trigger(window, "mnuPCROptions");
                              options->setCurrentIndex(tab);
                          },
                          [options] { return options->window(); }});
    }
    const struct {
        const char* name;
        const char* action;
        std::function<QWidget*()> find;
    } windows[] = {
        {"preferences", "mnuPreferences",
         [&window] { return Shown<QWidget>(window, "Rreference"); }},
        {"report-viewer", "mnuClean", [&window] { return Shown<ReportViewer>(window); }},
        {"sql-names", "mnuSpName", [&window] { return Shown<QWidget>(window, "SQL"); }},
        {"sql-repeats", "mnuAccesion", [&window] { return Shown<QWidget>(window, "SQL"); }},
        {"find", "mnuEditFind", [&window] { return Shown<QWidget>(window, "frmFind"); }},
        {"alignment-search", "mnuAlignSearch",
         [&window] { return Shown<QWidget>(window, "Dialog"); }},
        {"repeat-search", "mnuRepeats", [&window] { return Shown<QWidget>(window, "Repeats"); }},
        {"about", "mnuAbout", [&window] { return Shown<QMessageBox>(window, "frmAbout"); }},
    };
    // Each remaining scene triggers its menu action and pictures the visible widget that its
    // `find` returns.
    for (const auto& w : windows) {
        scenes.push_back({w.name,
                          [&window, action = w.action] {
                              CloseOthers(window);
                              Trigger(window, action);
                          },
                          w.find});
    }
    return scenes;
}

// Says "amplora-gui: `line`" on the standard error and quits with status 1.
void QuitWith(const QString& line) {
    std::fprintf(stderr, "amplora-gui: %s\n", line.toLocal8Bit().constData());
    // The exit is queued on the event loop, so it also takes effect when called before the loop
    // runs, and callers can return normally first.
    QTimer::singleShot(0, qApp, [] { QApplication::exit(1); });
}

// Saves a picture of `widget` to `path` (PNG), whole or not at all; false after saying why.
bool SavePicture(QWidget* widget, const QString& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The picture is encoded into memory first, so the file is written in one step. A missing
    // widget fails the same way as a failed encoding.
    if (widget == nullptr || !buffer.open(QIODevice::WriteOnly) ||
        !widget->grab().save(&buffer, "PNG")) {
        QuitWith("cannot write " + path + ": the window could not be pictured");
        return false;
    }
    const base::WriteResult written = base::WriteWholeFile(
        path.toStdString(), std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    if (!written) QuitWith(QString::fromStdString(written.message));
    return written.ok;
}

// Shows scene `index`, saves it once it has settled, and goes on with the next one.
void RunScene(std::shared_ptr<std::vector<Scene>> scenes, size_t index, QString folder) {
    // Past the last scene, every picture has been saved and the program exits with 0.
    if (index >= scenes->size()) {
        QApplication::exit(0);
        return;
    }
    (*scenes)[index].show();
    // The scene is pictured after kSceneMs, and the shared pointer keeps the list alive across the
    // timers. The next scene starts only after this one is saved, so a failure ends the run at
    // once.
    QTimer::singleShot(kSceneMs, qApp, [=] {
        const Scene& scene = (*scenes)[index];
        if (SavePicture(scene.find(), QDir(folder).filePath(scene.name + ".png"))) {
            RunScene(scenes, index + 1, folder);
        }
    });
}

}  // namespace

void ScheduleScreenshot(MainWindow& window, const QString& path, const QString& sequenceFile) {
    // The main window fills the screen's available area before any picture is taken.
    window.setGeometry(window.screen()->availableGeometry());
    QString error;
    if (sequenceFile.isEmpty()) {
        Trigger(window, "mnuFileExample");
    } else if (!window.OpenSequenceFile(sequenceFile, &error)) {
        QuitWith(error);
        return;
    }
    QTimer::singleShot(kSettleMs, &window, [&window, path] {
        if (SavePicture(&window, path)) QApplication::exit(0);
    });
}

void ScheduleScreenshots(MainWindow& window, const QString& folder) {
    // mkpath also creates missing parent folders, and it succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        QuitWith("cannot make the folder " + folder);
        return;
    }
    window.setGeometry(window.screen()->availableGeometry());
    // The example sequence is loaded first. The scenes are built only after kSettleMs, once the
    // window has settled.
    window.findChild<QAction*>("mnuFileExample")->trigger();
    QTimer::singleShot(kSettleMs, &window, [&window, folder] {
        RunScene(std::make_shared<std::vector<Scene>>(Scenes(window)), 0, folder);
    });
}

}  // namespace amplora::gui
