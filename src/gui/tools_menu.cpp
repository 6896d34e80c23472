#include "gui/tools_menu.hpp"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <memory>

#include "app/order_export.hpp"
#include "gui/main_window.hpp"
#include "gui/report_handoff.hpp"
#include "seq/sequence_tools.hpp"

namespace amplora::gui {
namespace {

using seq::SequenceTool;

struct ToolCommand {
    SequenceTool tool;
    const char* name;     // the menu item's objectName
    int button;           // the toolbar button's index
    const char* caption;  // the toolbar button's short caption
    const char* tip;      // the toolbar button's tip
};

constexpr ToolCommand kToolCommands[] = {
    {SequenceTool::Clean, "mnuClean", 11, "Clean", "Clean Sequence"},
    {SequenceTool::Reverse, "mnuReverse", 12, "Reverse", "Reverse Sequence"},
    {SequenceTool::AntiSense, "mnuAntiSense", 13, "Antisense", "Antisense Sequence"},
    {SequenceTool::AntiSenseReverse, "mnuAntiSenseReverse", 14, "Rev. Antisense",
     "Reverse Antisense Sequence"},
    {SequenceTool::Translate, "mnuDnaProtein", 15, "DNA <=> Protein", "DNA <=> Protein"},
    {SequenceTool::Join, "mnuJoin", 16, "Join", "Join All Sequences to One"},
    {SequenceTool::Fragments, "mnuFragment", 21, "Fragments", "Fragment Extractor"},
    {SequenceTool::LowComplexity, "mnuLowComplex", 22, "Low Complexity", "Low Complexity "},
};

// A copy of the table as it stands, for a report computed off the window thread.
std::shared_ptr<const seq::SequenceTable> Snapshot(MainWindow& window) {
    return std::make_shared<const seq::SequenceTable>(window.Workspace().Table());
}

void RunTool(MainWindow& window, SequenceTool tool) {
    if (window.Workspace().Table().Count() == 0) return;
    RunReportTask(window, QString::fromUtf8(seq::ToolCaption(tool).data()),
                  [table = Snapshot(window), type = window.Workspace().MoleculeType(),
                   options = window.ReportPreferences(), tool](report::Progress&) {
                      return seq::RunSequenceTool(tool, *table, type, options);
                  });
}

void RunOrder(MainWindow& window) {
    if (window.Workspace().Table().Count() == 0) return;
    RunReportTask(window, "Order in Oligomer",
                  [table = Snapshot(window)](report::Progress&) { return app::OrderList(*table); });
}

}  // namespace

void AddToolsMenu(MainWindow& window) {
    QMenu* menu = window.Menu("&Tools");
    window.addToolBarBreak();
    QToolBar* bar = window.addToolBar("Sequence tools");
    bar->setObjectName("Toolbar2");
    bar->setMovable(false);
    for (const ToolCommand& command : kToolCommands) {
        QAction* item = menu->addAction(QString::fromUtf8(seq::ToolCaption(command.tool).data()));
        item->setObjectName(command.name);
        QObject::connect(item, &QAction::triggered, &window,
                         [&window, tool = command.tool] { RunTool(window, tool); });
        window.LockWhileBusy(item);
        if (command.button == 21) bar->addSeparator();
        QAction* button = bar->addAction(command.caption);
        button->setObjectName(QString("ToolButton%1").arg(command.button));
        button->setToolTip(command.tip);
        QObject::connect(button, &QAction::triggered, item, &QAction::trigger);
        QObject::connect(item, &QAction::enabledChanged, button, &QAction::setEnabled);
    }
    menu->addSeparator();
    QAction* order = menu->addAction("Order in Oligomer");
    order->setObjectName("mnuOrder");
    QObject::connect(order, &QAction::triggered, &window, [&window] { RunOrder(window); });
    window.LockWhileBusy(order);
}

}  // namespace amplora::gui
