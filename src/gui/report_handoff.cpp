/*
 * Turns a finished analysis into what the user sees. The text goes to a new report viewer, and any
 * XML document or spreadsheet in the bundle is written beside it and gets its own button there.
 * RunReportTask wraps a text-only computation into a bundle for RunBundleTask, which runs it
 * through the main window's long-task runner. The worker fills a shared bundle, and the finishing
 * step passes it to HandOverReport. The companion paths come from the main window's result files
 * and are fixed when the task starts.
 */
#include "gui/report_handoff.hpp"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>
#include <memory>

#include "base/output_file.hpp"
#include "gui/long_task.hpp"
#include "gui/main_window.hpp"
#include "gui/report_viewer.hpp"

namespace amplora::gui {
namespace {

// Writes a companion of the report shown in `viewer` to `path` with `write`, the path readied
// by the main window that owns the viewer (a work file is never written through a link).
bool WriteCompanion(const ReportViewer* viewer, const QString& path,
                    const std::function<base::WriteResult(const std::string&)>& write,
                    QString& error) {
    // The viewer's parent decides how the path is readied. `write` runs only when that step
    // reports success, and the message of whichever step ran last ends up in `error`.
    const auto* owner = qobject_cast<const MainWindow*>(viewer->parentWidget());
    base::WriteResult written =
        owner != nullptr ? owner->PrepareOutput(path.toStdString()) : base::WriteResult();
    if (written) written = write(path.toStdString());
    error = QString::fromStdString(written.message);
    return written.ok;
}

}  // namespace

CompanionPaths ReportCompanionPaths(const MainWindow& window) {
    CompanionPaths paths;
    paths.xml = QString::fromStdString(window.ResultXmlFile().string());
    const QFileInfo text(QString::fromStdString(window.ResultTextFile().string()));
    if (!text.filePath().isEmpty()) {
        // Example: a result text file /work/run.v2.txt gives /work/run.v2.xlsx, because
        // completeBaseName keeps every dot but the last. With no text file, the sheet path stays
        // empty.
        paths.sheet = text.dir().filePath(text.completeBaseName() + ".xlsx");
    }
    return paths;
}

ReportViewer* HandOverReport(const QString& title, const ReportBundle& bundle,
                             const CompanionPaths& paths) {
    // The viewer is shown before the companions are written, and each button is added only after
    // its write succeeds. A failed write leaves the text shown and only adds to the warning.
    ReportViewer* viewer = ShowReport(title, bundle.text);
    QStringList errors;
    QString error;
    if (bundle.xml) {
        const std::string& xml = *bundle.xml;
        if (WriteCompanion(
                viewer, paths.xml,
                [&xml](const std::string& path) { return base::WriteWholeFile(path, xml); },
                error)) {
            viewer->AddCompanion("Open XML", "ReportOpenXml", paths.xml);
        } else {
            errors << error;
        }
    }
    if (bundle.workbook) {
        const report::Workbook& book = *bundle.workbook;
        if (WriteCompanion(
                viewer, paths.sheet, [&book](const std::string& path) { return book.Save(path); },
                error)) {
            viewer->AddCompanion("Open Sheet", "ReportOpenSheet", paths.sheet);
        } else {
            errors << error;
        }
    }
    // Both failures, if any, go into one warning, one message per line.
    if (!errors.isEmpty()) {
        ShowWarning(viewer, errors.join("\n"));
    }
    return viewer;
}

void ShowWarning(QWidget* parent, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Warning, parent->window()->windowTitle(), text,
                                QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

bool RunBundleTask(MainWindow& window, const QString& title,
                   std::function<ReportBundle(base::Progress&)> compute) {
    auto bundle = std::make_shared<ReportBundle>();
    // The bundle is shared so the worker can fill it and the finishing step, which runs later, can
    // read the same object. The companion paths are computed here, when the task starts.
    return window.Tasks().Start(
        title, [compute = std::move(compute), bundle](base::Progress& p) { *bundle = compute(p); },
        [&window, title, bundle, paths = ReportCompanionPaths(window)] {
            HandOverReport(title, *bundle, paths);
        });
}

bool RunReportTask(MainWindow& window, const QString& title,
                   std::function<std::string(base::Progress&)> compute) {
    return RunBundleTask(window, title, [compute = std::move(compute)](base::Progress& p) {
        // The bundle has no XML and no workbook, so the hand-over only shows the text.
        return ReportBundle{compute(p), std::nullopt, std::nullopt};
    });
}

}  // namespace amplora::gui
