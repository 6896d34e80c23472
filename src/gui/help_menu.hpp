#pragma once

namespace amplora::gui {

class MainWindow;

// The Help menu: "PCR Help" (the option-tag help text, written to the work help file and shown
// in the report viewer), "On-Line Manual" (the manual shipped with the program), "Update" (the
// program's release page), both opened through OpenUrl, and "About ".
void AddHelpMenu(MainWindow& window);

}  // namespace amplora::gui
