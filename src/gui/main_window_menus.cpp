// The main window's menus and toolbar.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStringList>
#include <QStyle>
#include <QToolBar>

#include "gui/main_window.hpp"

namespace amplora::gui {

QAction* MainWindow::AddAction(QMenu* menu, const QString& caption, const char* name) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

namespace {

// The menu bar's order; menus not listed go before "&Help".
const QStringList kMenuOrder = {"&File",  "&Edit",     "&View",      "&PCR", "&Search",
                                "&Tools", "&Database", "&Alignment", "&Help"};

int MenuRank(const QString& caption) {
    int rank = kMenuOrder.indexOf(caption);
    return rank >= 0 ? rank : kMenuOrder.size() - 1;
}

}  // namespace

QMenu* MainWindow::Menu(const QString& caption) {
    QAction* before = nullptr;
    for (QAction* action : menuBar()->actions()) {
        if (action->menu() == nullptr) continue;
        if (action->text() == caption) return action->menu();
        if (before == nullptr && MenuRank(action->text()) > MenuRank(caption)) before = action;
    }
    auto* menu = new QMenu(caption, this);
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
    interpretation_->setChecked(true);
    // The box handles its own Cut/Copy/Paste/Undo keys; the menu items act on it too.
    for (QAction* action : {cut, copy, paste, undo}) {
        action->setShortcutContext(Qt::WidgetShortcut);
    }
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
    for (const auto& [action, flag] : switches) {
        action->setCheckable(true);
        action->setChecked(ReportPreferences().*flag);
        connect(action, &QAction::toggled, this,
                [this, flag = flag](bool on) { ReportPreferences().*flag = on; });
    }

    busyLocked_ << open << load << clear << example << cut << paste << undo << interpretation_;
}

void MainWindow::BuildToolBar() {
    toolBar_ = addToolBar("Toolbar");
    toolBar_->setObjectName("Toolbar1");
    toolBar_->setMovable(false);
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QStyle* style = QApplication::style();

    struct Button {
        int index;
        const char* caption;
        const char* tip;
        QIcon icon;
        QAction* menuAction;
    };
    auto find = [this](const char* name) { return findChild<QAction*>(name); };
    const Button buttons[] = {
        {1, "New", "New File or Clear", style->standardIcon(QStyle::SP_FileIcon),
         find("mnuFileClear")},
        {2, "Open", "Open FASTA File", style->standardIcon(QStyle::SP_DialogOpenButton),
         find("mnuFileOpen")},
        {3, "To Memory", "Load File Directly to Memory ",
         style->standardIcon(QStyle::SP_DriveHDIcon), find("mnuFileLoadMemory")},
        {4, "Save As", "Save File As", style->standardIcon(QStyle::SP_DialogSaveButton),
         find("mnuFileSaveAs")},
        {6, "Cut", "Cut", QIcon::fromTheme("edit-cut"), find("mnuEditCut")},
        {7, "Copy", "Copy", QIcon::fromTheme("edit-copy"), find("mnuEditCopy")},
        {8, "Paste", "Paste", QIcon::fromTheme("edit-paste"), find("mnuEditPaste")},
        {9, "Undo", "Undo", QIcon::fromTheme("edit-undo"), find("mnuEditUndo")},
    };
    for (const Button& button : buttons) {
        if (button.index == 6) toolBar_->addSeparator();
        QAction* action = toolBar_->addAction(button.icon, button.caption);
        action->setObjectName(QString("ToolButton%1").arg(button.index));
        action->setToolTip(button.tip);
        connect(action, &QAction::triggered, button.menuAction, &QAction::trigger);
        // A toolbar button follows its menu item when that is disabled during a run.
        connect(button.menuAction, &QAction::enabledChanged, action, &QAction::setEnabled);
    }
}

}  // namespace amplora::gui
