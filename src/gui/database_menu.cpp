#include "gui/database_menu.hpp"

#include <QAction>
#include <QMenu>
#include <memory>

#include "app/sequence_names.hpp"
#include "gui/main_window.hpp"
#include "gui/report_handoff.hpp"

namespace amplora::gui {
namespace {

void ShowSequenceNames(MainWindow& window) {
    const seq::SequenceTable& table = window.Workspace().Table();
    if (table.Count() == 0) return;
    RunReportTask(window, "Show Sequence Names",
                  [snapshot = std::make_shared<const seq::SequenceTable>(table)](
                      report::Progress&) { return app::SequenceNames(*snapshot); });
}

}  // namespace

void AddDatabaseMenu(MainWindow& window) {
    QAction* names = window.Menu("&Database")->addAction("Show Sequence Names");
    names->setObjectName("mnuName");
    QObject::connect(names, &QAction::triggered, &window, [&window] { ShowSequenceNames(window); });
    window.LockWhileBusy(names);
}

}  // namespace amplora::gui
