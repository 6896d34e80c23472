#pragma once

namespace amplora::gui {

class MainWindow;

// The Tools menu and its toolbar buttons: the sequence text tools (buttons 11-16, 21, 22) and
// "Order in Oligomer". Each reads the sequence table and opens its report in the viewer; with
// an empty table it does nothing.
void AddToolsMenu(MainWindow& window);

}  // namespace amplora::gui
