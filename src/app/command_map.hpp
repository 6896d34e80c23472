#pragma once
#include <span>
#include <string_view>

namespace amplora::app {

// The main window's command map: every menu item in menu order, the toolbar buttons and the
// tool tree's nodes. A view builds its menus, toolbar and tree from these tables; an item
// whose analysis is not built into the program stays out of them until it is. Registering a
// new command is one line in the table below.

// A menu item. `name` is the item's object name; `shortcut` the platform's own key for "Cut",
// "Copy", "Paste" and "Undo", else a key ("Ctrl+O", "F12"); empty for none.
struct MenuCommand {
    std::string_view menu;
    std::string_view caption;
    std::string_view name;
    std::string_view shortcut = {};
    bool separatorBefore = false;
};

// A toolbar button by index (1..24): a separator, or a button with its short caption, its tip
// and the menu item it runs.
struct ToolbarButton {
    int index;
    std::string_view caption;  // empty: a separator
    std::string_view tip;
    std::string_view command;
};

// A node of the tool tree: its key ("c1".."c8") and text.
struct TreeNode {
    std::string_view key;
    std::string_view text;
};

// The menus in menu-bar order, and every menu item of each in order.
std::span<const std::string_view> Menus();
std::span<const MenuCommand> MenuCommands();
std::span<const ToolbarButton> ToolbarButtons();
std::span<const TreeNode> TreeNodes();

}  // namespace amplora::app
