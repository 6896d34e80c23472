/*
 * Builds the Database menu. Two items open the SQL window arranged for their filter, and the third
 * lists record names as a report task. The SQL window is looked up by object name and made on
 * first use, and all three items are handed to LockWhileBusy.
 */
#include "gui/database_menu.hpp"

#include <QAction>
#include <QMenu>
#include <memory>

#include "app/sequence_names.hpp"
#include "gui/main_window.hpp"
#include "gui/report_handoff.hpp"
#include "gui/sql_window.hpp"

namespace amplora::gui {
namespace {

void ShowSequenceNames(MainWindow& window) {
    const seq::SequenceTable& table = window.Workspace().Table();
    // With no records loaded, nothing runs and no message is shown.
    if (table.Count() == 0) return;
    RunReportTask(window, "Show Sequence Names",
                  [snapshot = std::make_shared<const seq::SequenceTable>(table)](base::Progress&) {
                      return app::SequenceNames(*snapshot);
                  });
}

// The `SQL` window, created on first use and kept.
SqlWindow& Sql(MainWindow& window) {
    auto* sql = window.findChild<SqlWindow*>("SQL");
    // A child SqlWindow named "SQL" is reused; otherwise a new one is made from the main window.
    return sql != nullptr ? *sql : *new SqlWindow(window);
}

void ShowSql(SqlWindow& sql) {
    sql.show();
    sql.raise();
    sql.activateWindow();
}

}  // namespace

void AddDatabaseMenu(MainWindow& window) {
    QMenu* menu = window.Menu("&Database");
    QAction* names = menu->addAction("Names Accessions Filter");
    names->setObjectName("mnuSpName");
    QObject::connect(names, &QAction::triggered, &window, [&window] {
        SqlWindow& sql = Sql(window);
        sql.ArrangeNamesFilter();
        ShowSql(sql);
    });
    QAction* repeats = menu->addAction("Repeat Accessions Filter");
    repeats->setObjectName("mnuAccesion");
    QObject::connect(repeats, &QAction::triggered, &window, [&window] {
        SqlWindow& sql = Sql(window);
        sql.ArrangeRepeatFilter();
        ShowSql(sql);
    });
    QAction* show = menu->addAction("Show Sequence Names");
    show->setObjectName("mnuName");
    QObject::connect(show, &QAction::triggered, &window, [&window] { ShowSequenceNames(window); });
    for (QAction* action : {names, repeats, show}) window.LockWhileBusy(action);
}

}  // namespace amplora::gui
