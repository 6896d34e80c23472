#pragma once

namespace amplora::gui {

class MainWindow;

// Arranges the main window's commands after the command map (app/command_map.hpp): each menu
// holds its items in the map's order with the map's separators and shortcuts, a menu without
// items is hidden, and the toolbars get buttons 1..24 with their separators and tips, each
// running its menu item and enabled with it: `Toolbar1` buttons 1..9, `Toolbar2` the rest, on a
// row of its own when the screen is too narrow for both. Items and buttons whose command is not
// built stay out; items not in the map go after the mapped ones. Run once, after every menu
// item has been added.
void ArrangeCommands(MainWindow& window);

}  // namespace amplora::gui
