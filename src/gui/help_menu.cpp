#include "gui/help_menu.hpp"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>

#include "design/tag_help.hpp"
#include "gui/main_window.hpp"
#include "gui/report_viewer.hpp"

namespace amplora::gui {

void AddHelpMenu(MainWindow& window) {
    QMenu* menu = window.Menu("&Help");
    QAction* help = menu->addAction("PCR Help");
    help->setObjectName("mnuPCRHelp");
    help->setShortcut(QKeySequence::HelpContents);
    QObject::connect(help, &QAction::triggered, &window,
                     [] { ShowReport("PCR Help", design::TagHelpText()); });
    menu->addSeparator();
    QAction* about = menu->addAction("About ");
    about->setObjectName("mnuAbout");
    QObject::connect(about, &QAction::triggered, &window, [&window] {
        QMessageBox::about(
            &window, QCoreApplication::translate("Help", "About Amplora"),
            QCoreApplication::translate("Help",
                                        "<b>Amplora</b><p>A workbench for PCR primer design, oligo "
                                        "analysis and everyday sequence tools.</p>"));
    });
}

}  // namespace amplora::gui
