#pragma once

namespace amplora::gui {

class MainWindow;

// Adds every tool panel and every analysis menu command to the main window. Called once by
// the window's constructor.
void AddToolPanels(MainWindow& window);

}  // namespace amplora::gui
