#pragma once

namespace amplora::gui {

class MainWindow;

// The Help menu: "PCR Help" (the option-tag help text in the report viewer) and "About ".
void AddHelpMenu(MainWindow& window);

}  // namespace amplora::gui
