// The main window's menus and toolbar.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStringList>
#include <QToolBar>

#include "gui/main_window.hpp"

namespace amplora::gui {

// The new action is owned by `menu` through addAction, and its object name `name` lets other code
// find the command by that name.
QAction* MainWindow::AddAction(QMenu* menu, const QString& caption, const char* name) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

namespace {

// The menu bar's order; menus not listed go before "&Help".
const QStringList kMenuOrder = {"&File",  "&Edit",     "&View",      "&PCR", "&Search",
                                "&Tools", "&Database", "&Alignment", "&Help"};

// Listed captions rank by their place in kMenuOrder, so "&File" gives 0 and "&Tools" gives 5; any
// caption that is not listed gets 8, the same rank as "&Help".
int MenuRank(const QString& caption) {
    int rank = kMenuOrder.indexOf(caption);
    return rank >= 0 ? rank : kMenuOrder.size() - 1;
}

}  // namespace

// A single pass over the menu bar returns the menu whose caption matches exactly, and meanwhile
// remembers the first menu ranked above the new one. For example, with File, Edit and Tools
// present, asking for "&PCR" (rank 3) skips File (0) and Edit (1) and inserts the new menu before
// Tools (5).
QMenu* MainWindow::Menu(const QString& caption) {
    QAction* before = nullptr;
    for (QAction* action : menuBar()->actions()) {
        // Plain actions on the menu bar carry no menu and take no part in the ordering.
        if (action->menu() == nullptr) continue;
        if (action->text() == caption) return action->menu();
        if (before == nullptr && MenuRank(action->text()) > MenuRank(caption)) before = action;
    }
    auto* menu = new QMenu(caption, this);
    // When no higher-ranked menu was found, `before` is null and insertMenu puts the new menu at
    // the end.
    menuBar()->insertMenu(before, menu);
    return menu;
}

void MainWindow::BuildMenus() {
    QMenu* file = Menu("&File");
    QAction* open = AddAction(file, "&Open ...", "mnuFileOpen");
    open->setShortcut(QKeySequence::Open);
    QAction* load = AddAction(file, "Load to Memory", "mnuFileLoadMemory");
    QAction* saveAs = AddAction(file, "Save as...", "mnuFileSaveAs");
    saveAs->setShortcut(QKeySequence::SaveAs);
    file->addSeparator();
    QAction* clear = AddAction(file, "Clear Sequence", "mnuFileClear");
    QAction* example = AddAction(file, "Example", "mnuFileExample");
    file->addSeparator();
    QAction* exit = AddAction(file, "Exit", "mnuFileExit");
    exit->setShortcut(QKeySequence::Quit);
    connect(open, &QAction::triggered, this, &MainWindow::FileOpen);
    connect(load, &QAction::triggered, this, &MainWindow::FileLoadToMemory);
    connect(saveAs, &QAction::triggered, this, &MainWindow::FileSaveAs);
    connect(clear, &QAction::triggered, this, &MainWindow::FileClear);
    connect(example, &QAction::triggered, this, &MainWindow::FileExample);
    // Exit only closes the window; what follows the close is left to Qt and the rest of the
    // program.
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QMenu* edit = Menu("&Edit");
    QAction* cut = AddAction(edit, "Cut", "mnuEditCut");
    cut->setShortcut(QKeySequence::Cut);
    QAction* copy = AddAction(edit, "Copy", "mnuEditCopy");
    copy->setShortcut(QKeySequence::Copy);
    QAction* paste = AddAction(edit, "Paste", "mnuEditPaste");
    paste->setShortcut(QKeySequence::Paste);
    QAction* undo = AddAction(edit, "Undo", "mnuEditUndo");
    undo->setShortcut(QKeySequence::Undo);
    edit->addSeparator();
    interpretation_ = AddAction(edit, "Interpretation", "mnuEditInterpretation");
    interpretation_->setShortcut(Qt::Key_F12);
    interpretation_->setCheckable(true);
    // Interpretation starts switched on, and F12 or the menu item toggles it through
    // ToggleInterpretation.
    interpretation_->setChecked(true);
    // The box handles its own Cut/Copy/Paste/Undo keys; the menu items act on it too.
    for (QAction* action : {cut, copy, paste, undo}) {
        // With WidgetShortcut the keys only show in the menu and do not fire these actions across
        // the window, so a key press in the box is handled once, by the box.
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    // dna_ must already exist when this runs; with a null receiver these connects would not be
    // made.
    connect(cut, &QAction::triggered, dna_, &QPlainTextEdit::cut);
    connect(copy, &QAction::triggered, dna_, &QPlainTextEdit::copy);
    connect(paste, &QAction::triggered, dna_, &QPlainTextEdit::paste);
    connect(undo, &QAction::triggered, dna_, &QPlainTextEdit::undo);
    connect(interpretation_, &QAction::triggered, this, &MainWindow::ToggleInterpretation);

    QMenu* view = Menu("&View");
    excelSwitch_ = AddAction(view, "Report as Excel Sheet", "mnuExcelShow");
    xmlSwitch_ = AddAction(view, "Report as XML page", "XMLpage");
    const struct {
        QAction* action;
        bool report::ReportOptions::*flag;
    } switches[] = {{excelSwitch_, &report::ReportOptions::ExcelView},
                    {xmlSwitch_, &report::ReportOptions::XMLview}};
    // Each switch is checked from its preference before toggled is connected, so the initial
    // setChecked does not write the value back.
    for (const auto& [action, flag] : switches) {
        action->setCheckable(true);
        action->setChecked(ReportPreferences().*flag);
        connect(action, &QAction::toggled, this,
                [this, flag = flag](bool on) { ReportPreferences().*flag = on; });
    }

    // Copy and Save as stay enabled while an analysis runs because they only read the box.
    busyLocked_ << open << load << clear << example << cut << paste << undo << interpretation_;
}

void MainWindow::BuildToolBar() {
    // Its buttons follow the command map (gui/command_map.hpp) once every command is added.
    toolBar_ = addToolBar("Toolbar");
    // QMainWindow::saveState and restoreState need this object name to recognise the toolbar.
    toolBar_->setObjectName("Toolbar1");
    toolBar_->setMovable(false);
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

}  // namespace amplora::gui
