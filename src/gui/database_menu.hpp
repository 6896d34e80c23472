#pragma once

namespace amplora::gui {

class MainWindow;

// The Database menu: "Show Sequence Names" (`mnuName`) lists the names of the loaded records
// in the report viewer; with no records it does nothing.
void AddDatabaseMenu(MainWindow& window);

}  // namespace amplora::gui
