#pragma once

class QPlainTextEdit;
class QPrinter;

namespace amplora::gui {

class MainWindow;

// Prints the text of the sequence box on `printer`; false when the printer reports a failure.
bool PrintBox(QPlainTextEdit& box, QPrinter& printer);

// "Print": the print dialog for the sequence box, then the printout; a failure is told in a
// message box and changes nothing.
void PrintSequenceBox(MainWindow& window);

}  // namespace amplora::gui
