#pragma once

namespace amplora::gui {

class MainWindow;

// The shell's own commands beside the foundation's: File "Print", Edit "Find..." and
// "Replace..." (the find window `frmFind`, created on first use and kept), Tools "Send
// Sequences to Excel Sheet" (the table as an .xlsx beside the result text file, opened on the
// desktop). Closing the main window ("Exit") cancels a running analysis first, so no report is
// half written, and closes the windows it opened.
void AddShellCommands(MainWindow& window);

}  // namespace amplora::gui
