/*
 * Reorders the main window's menus and builds its two toolbars from the command map once every
 * command exists. Each menu named by app::Menus is emptied and refilled: first the mapped actions
 * in map order with their separators and shortcuts, then the unmapped ones after one separator.
 * Each toolbar button is a new action that triggers the menu action with the command's object name
 * and follows that action's enabled state.
 */
#include "gui/command_map.hpp"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <map>

#include "app/command_map.hpp"
#include "gui/main_window.hpp"

namespace amplora::gui {
namespace {

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QKeySequence Shortcut(std::string_view name) {
    static const std::map<std::string_view, QKeySequence::StandardKey> kStandard = {
        {"Cut", QKeySequence::Cut},
        {"Copy", QKeySequence::Copy},
        {"Paste", QKeySequence::Paste},
        {"Undo", QKeySequence::Undo},
    };
    auto standard = kStandard.find(name);
    // Cut, Copy, Paste and Undo take the platform's standard keys; any other name is parsed as key
    // text, such as "Ctrl+F".
    return standard != kStandard.end() ? QKeySequence(standard->second) : QKeySequence(Q(name));
}

void ArrangeMenu(MainWindow& window, std::string_view caption) {
    QMenu* menu = window.Menu(Q(caption));
    QList<QAction*> before;
    // Every action is removed first. Separators owned by the menu are deleted, and the other
    // actions are kept in before so they can be placed again.
    for (QAction* action : menu->actions()) {
        menu->removeAction(action);
        if (!action->isSeparator()) {
            before << action;
        } else if (action->parent() == menu) {
            delete action;
        }
    }
    // take returns the first action with the command's object name without removing it from
    // before; the placed list is what marks an action as used.
    auto take = [&before](std::string_view name) -> QAction* {
        for (QAction* action : before) {
            if (action->objectName() == Q(name)) return action;
        }
        return nullptr;
    };
    QList<QAction*> placed;
    for (const app::MenuCommand& command : app::MenuCommands()) {
        if (command.menu != caption) continue;
        QAction* action = take(command.name);
        if (action == nullptr) continue;
        // A separator is added only after something has been placed, so no menu starts with one.
        if (command.separatorBefore && !placed.isEmpty()) menu->addSeparator();
        menu->addAction(action);
        if (!command.shortcut.empty()) action->setShortcut(Shortcut(command.shortcut));
        placed << action;
    }
    bool first = true;
    // Actions the map does not name keep their earlier order after one separator, which is added
    // only when mapped items come before them.
    for (QAction* action : before) {
        if (placed.contains(action)) continue;
        if (first && !placed.isEmpty()) menu->addSeparator();
        first = false;
        menu->addAction(action);
        placed << action;
    }
    // A menu left empty is hidden through its menu action rather than removed.
    menu->menuAction()->setVisible(!placed.isEmpty());
}

QIcon ButtonIcon(int index) {
    QStyle* style = QApplication::style();
    switch (index) {
        case 1:
            return style->standardIcon(QStyle::SP_FileIcon);
        case 2:
            return style->standardIcon(QStyle::SP_DialogOpenButton);
        case 3:
            return style->standardIcon(QStyle::SP_DriveHDIcon);
        case 4:
            return style->standardIcon(QStyle::SP_DialogSaveButton);
        case 6:
            return QIcon::fromTheme("edit-cut");
        case 7:
            return QIcon::fromTheme("edit-copy");
        case 8:
            return QIcon::fromTheme("edit-paste");
        case 9:
            return QIcon::fromTheme("edit-undo");
        default:
            return {};
    }
}

// The separator between the file and edit buttons and the analysis buttons; the analysis
// buttons go on a second toolbar, which starts a row of its own on a screen too narrow for both.
constexpr int kSecondToolBarAfter = 10;

void ArrangeToolBar(MainWindow& window) {
    auto* first = window.findChild<QToolBar*>("Toolbar1");
    first->clear();
    auto* second = new QToolBar("Analysis toolbar", &window);
    second->setObjectName("Toolbar2");
    second->setMovable(false);
    second->setToolButtonStyle(first->toolButtonStyle());
    window.addToolBar(second);
    bool separatorDue = false;
    for (const app::ToolbarButton& button : app::ToolbarButtons()) {
        // Buttons with an index below kSecondToolBarAfter go on Toolbar1; for example, index 9
        // goes there and index 10 goes on Toolbar2.
        QToolBar* bar = button.index < kSecondToolBarAfter ? first : second;
        // An entry without a caption is a separator. It is only remembered, and only when its bar
        // already has actions. It is added before the next button actually placed, so a separator
        // with no following button is dropped.
        if (button.caption.empty()) {
            separatorDue = !bar->actions().isEmpty();
            continue;
        }
        QAction* command = nullptr;
        // Several actions can share the object name. The last one attached to some menu or widget
        // is used, so an action attached nowhere is passed over.
        for (QAction* action : window.findChildren<QAction*>(Q(button.command))) {
            if (!action->associatedObjects().isEmpty()) command = action;
        }
        if (command == nullptr) continue;
        if (separatorDue) bar->addSeparator();
        separatorDue = false;
        QAction* action = bar->addAction(ButtonIcon(button.index), Q(button.caption));
        action->setObjectName(QString("ToolButton%1").arg(button.index));
        action->setToolTip(Q(button.tip));
        action->setEnabled(command->isEnabled());
        // The button only forwards its click to the menu action and copies that action's enabled
        // state, so enabling or disabling the menu item affects the button too.
        QObject::connect(action, &QAction::triggered, command, &QAction::trigger);
        QObject::connect(command, &QAction::enabledChanged, action, &QAction::setEnabled);
    }
    // The break is decided once, from the two size hints and the screen's available width; later
    // resizes do not move the bar.
    const int width = first->sizeHint().width() + second->sizeHint().width();
    if (width > window.screen()->availableGeometry().width()) window.insertToolBarBreak(second);
}

}  // namespace

void ArrangeCommands(MainWindow& window) {
    for (std::string_view menu : app::Menus()) ArrangeMenu(window, menu);
    ArrangeToolBar(window);
}

}  // namespace amplora::gui
