#pragma once

namespace amplora::gui {

class MainWindow;

// The Tools menu: the sequence text tools and "Order in Oligomer". Each reads the sequence
// table and opens its report in the viewer; with an empty table it does nothing.
void AddToolsMenu(MainWindow& window);

}  // namespace amplora::gui
