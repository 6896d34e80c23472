/*
 * Adds one Tools menu item per entry of kToolCommands, plus "Order in Oligomer", and locks each
 * while the window is busy. A triggered item returns at once on an empty table. Otherwise it
 * copies the table and molecule type, and for the text tools the report preferences too. It then
 * hands a report function to RunReportTask.
 */
#include "gui/tools_menu.hpp"

#include <QAction>
#include <QMenu>
#include <memory>

#include "app/order_export.hpp"
#include "gui/main_window.hpp"
#include "gui/report_handoff.hpp"
#include "tools/sequence_tools.hpp"

namespace amplora::gui {
namespace {

using tools::SequenceTool;

struct ToolCommand {
    SequenceTool tool;
    const char* name;  // the menu item's objectName
};

// The menu order follows this array; captions come from tools::ToolCaption and object names from
// here.
constexpr ToolCommand kToolCommands[] = {
    {SequenceTool::Clean, "mnuClean"},
    {SequenceTool::Reverse, "mnuReverse"},
    {SequenceTool::AntiSense, "mnuAntiSense"},
    {SequenceTool::AntiSenseReverse, "mnuAntiSenseReverse"},
    {SequenceTool::Translate, "mnuDnaProtein"},
    {SequenceTool::Join, "mnuJoin"},
    {SequenceTool::Fragments, "mnuFragment"},
    {SequenceTool::LowComplexity, "mnuLowComplex"},
};

// A copy of the table as it stands, for a report computed off the window thread.
std::shared_ptr<const seq::SequenceTable> Snapshot(MainWindow& window) {
    return std::make_shared<const seq::SequenceTable>(window.Workspace().Table());
}

void RunTool(MainWindow& window, SequenceTool tool) {
    if (window.Workspace().Table().Count() == 0) return;
    // The tool's caption doubles as the task title; everything is captured by value, so the report
    // reflects the table as it was when the command ran.
    RunReportTask(window, QString::fromUtf8(tools::ToolCaption(tool).data()),
                  [table = Snapshot(window), type = window.Workspace().MoleculeType(),
                   options = window.ReportPreferences(), tool](base::Progress&) {
                      // The progress object is not passed on; the tool runs as one step and
                      // returns its report.
                      return tools::RunSequenceTool(tool, *table, type, options);
                  });
}

void RunOrder(MainWindow& window) {
    if (window.Workspace().Table().Count() == 0) return;
    // The order list needs only the table and molecule type, not the report preferences.
    RunReportTask(window, "Order in Oligomer",
                  [table = Snapshot(window), type = window.Workspace().MoleculeType()](
                      base::Progress&) { return app::OrderList(*table, type); });
}

}  // namespace

void AddToolsMenu(MainWindow& window) {
    QMenu* menu = window.Menu("&Tools");
    for (const ToolCommand& command : kToolCommands) {
        QAction* item = menu->addAction(QString::fromUtf8(tools::ToolCaption(command.tool).data()));
        item->setObjectName(command.name);
        QObject::connect(item, &QAction::triggered, &window,
                         [&window, tool = command.tool] { RunTool(window, tool); });
        window.LockWhileBusy(item);
    }
    QAction* order = menu->addAction("Order in Oligomer");
    order->setObjectName("mnuOrder");
    QObject::connect(order, &QAction::triggered, &window, [&window] { RunOrder(window); });
    window.LockWhileBusy(order);
}

}  // namespace amplora::gui
