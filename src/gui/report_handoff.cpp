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

bool WriteXml(const QString& path, const std::string& xml, QString& error) {
    const base::WriteResult written = base::WriteWholeFile(path.toStdString(), xml);
    error = QString::fromStdString(written.message);
    return written.ok;
}

bool SaveWorkbook(const QString& path, const report::Workbook& book, QString& error) {
    const base::WriteResult written = book.Save(path.toStdString());
    error = QString::fromStdString(written.message);
    return written.ok;
}

}  // namespace

CompanionPaths ReportCompanionPaths(const MainWindow& window) {
    CompanionPaths paths;
    paths.xml = QString::fromStdString(window.ResultXmlFile().string());
    const QFileInfo text(QString::fromStdString(window.ResultTextFile().string()));
    paths.sheet = text.dir().filePath(text.completeBaseName() + ".xlsx");
    return paths;
}

ReportViewer* HandOverReport(const QString& title, const ReportBundle& bundle,
                             const CompanionPaths& paths) {
    ReportViewer* viewer = ShowReport(title, bundle.text);
    QStringList errors;
    QString error;
    if (bundle.xml) {
        if (WriteXml(paths.xml, *bundle.xml, error)) {
            viewer->AddCompanion("Open XML", "ReportOpenXml", paths.xml);
        } else {
            errors << error;
        }
    }
    if (bundle.workbook) {
        if (SaveWorkbook(paths.sheet, *bundle.workbook, error)) {
            viewer->AddCompanion("Open Sheet", "ReportOpenSheet", paths.sheet);
        } else {
            errors << error;
        }
    }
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
    return window.Tasks().Start(
        title, [compute = std::move(compute), bundle](base::Progress& p) { *bundle = compute(p); },
        [&window, title, bundle, paths = ReportCompanionPaths(window)] {
            HandOverReport(title, *bundle, paths);
        });
}

bool RunReportTask(MainWindow& window, const QString& title,
                   std::function<std::string(base::Progress&)> compute) {
    return RunBundleTask(window, title, [compute = std::move(compute)](base::Progress& p) {
        return ReportBundle{compute(p), std::nullopt, std::nullopt};
    });
}

}  // namespace amplora::gui
