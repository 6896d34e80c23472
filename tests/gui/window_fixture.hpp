#pragma once
// What the window tests of the tool panels and analysis windows share: a main window whose
// result files lie in a fresh temporary folder, the panel or window under test, its children
// by control name, and a run of a long task up to its end.
#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "gui/long_task.hpp"
#include "gui/main_window.hpp"
#include "gui/report_viewer.hpp"
#include "gui/tool_panels.hpp"

namespace amplora::gui::testing {

class WindowFixture {
  protected:
    MainWindow* window_ = nullptr;
    QWidget* panel_ = nullptr;  // the panel or window under test
    std::unique_ptr<QTemporaryDir> dir_;
    bool requireChildren_ = false;

    // A new main window with its result text and XML files and its work folder in a fresh
    // temporary folder and `fasta` in its sequence box, interpreted at once when `interpret`
    // is set.
    void OpenWindow(const QString& fasta = {}, bool interpret = true) {
        dir_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_RUNTIME_DIR", dir_->path().toLocal8Bit());
        window_ = new MainWindow;
        auto& preferences = window_->Settings().preferences;
        preferences.OutputFileName = dir_->filePath("result.txt").toStdString();
        preferences.XmlFileName = dir_->filePath("result.xml").toStdString();
        if (!fasta.isEmpty()) window_->findChild<QPlainTextEdit*>("DNA")->setPlainText(fasta);
        if (interpret) window_->InterpretNow();
        window_->show();
    }
    void CloseWindow() {
        delete window_;
        window_ = nullptr;
        panel_ = nullptr;
    }
    // Shows the tool panel `name` ("c2") as the panel under test; false when it is not shown.
    bool ShowPanel(const char* name) {
        if (!window_->Tools().Show(name)) return false;
        panel_ = window_->Tools().Panel(name);
        return panel_ != nullptr && panel_->isVisible();
    }

    // The child of the panel under test called `name`; nullptr when there is none, unless
    // `requireChildren_` is set: then a missing child stops the test.
    template <typename T>
    T* Child(const char* name) const {
        T* child = panel_->findChild<T*>(name);
        if (child == nullptr && requireChildren_) qFatal("no %s", name);
        return child;
    }
    // The report window a run opened.
    ReportViewer* Viewer() const { return window_->findChild<ReportViewer*>(); }

    // Calls `start` (a click, a menu command) and waits up to `timeoutMs` for the long task
    // it starts to end; true when it ended in that time, having run to completion.
    template <typename Start>
    bool RunBy(Start start, int timeoutMs = 5000) {
        QSignalSpy ended(&window_->Tasks(), &LongTask::Ended);
        start();
        return ended.wait(timeoutMs) && ended.at(0).at(0).toBool();
    }
    // RunBy a click on the panel's button `name`.
    bool Click(const char* name, int timeoutMs = 5000) {
        return RunBy([&] { QTest::mouseClick(Child<QPushButton>(name), Qt::LeftButton); },
                     timeoutMs);
    }
    // RunBy the window's menu command `name`.
    bool Trigger(const char* name, int timeoutMs = 5000) {
        return RunBy([&] { window_->findChild<QAction*>(name)->trigger(); }, timeoutMs);
    }
};

}  // namespace amplora::gui::testing
