#pragma once
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "base/progress.hpp"
#include "report/workbook.hpp"

class QWidget;

namespace amplora::gui {

class MainWindow;
class ReportViewer;

// A report as an analysis hands it over: the text, and the XML document and the spreadsheet
// when the View menu's switches asked for them.
struct ReportBundle {
    std::string text;
    std::optional<std::string> xml;
    std::optional<report::Workbook> workbook;
};

// Where the companions of a text report go: the XML result file of the preferences, and the
// result text file's name with the extension ".xlsx" for the spreadsheet.
struct CompanionPaths {
    QString xml;
    QString sheet;
};
CompanionPaths ReportCompanionPaths(const MainWindow& window);

// Writes the XML document and the spreadsheet of `bundle` to `paths`, shows the text in the
// report viewer titled `title` with a button to open each written companion, and tells the
// user about a companion that could not be written. Returns the viewer.
ReportViewer* HandOverReport(const QString& title, const ReportBundle& bundle,
                             const CompanionPaths& paths);

// Shows `text` in a warning box over `parent` without waiting for the user.
void ShowWarning(QWidget* parent, const QString& text);

// Runs `compute` as a long task and hands its bundle over (HandOverReport) to the paths that
// were in force when the task started. False when another task is running.
bool RunBundleTask(MainWindow& window, const QString& title,
                   std::function<ReportBundle(base::Progress&)> compute);

// Runs `compute` as a long task and shows the report text it returns in the report viewer
// titled `title`. False when another task is running.
bool RunReportTask(MainWindow& window, const QString& title,
                   std::function<std::string(base::Progress&)> compute);

}  // namespace amplora::gui
