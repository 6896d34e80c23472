/*
 * Prints the main window's sequence box `DNA` through a print dialog and reports a printer error
 * in a warning box.
 */
#include "gui/print_command.hpp"

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>

#include "gui/main_window.hpp"

namespace amplora::gui {

bool PrintBox(QPlainTextEdit& box, QPrinter& printer) {
    box.print(&printer);
    // Success is judged only by the printer state after printing: any state but Error counts as
    // printed.
    return printer.printerState() != QPrinter::Error;
}

void PrintSequenceBox(MainWindow& window) {
    QPrinter printer;
    QPrintDialog dialog(&printer, &window);
    dialog.setWindowTitle(QObject::tr("Print"));
    // A cancelled dialog prints nothing and shows no message.
    if (dialog.exec() != QDialog::Accepted) return;
    if (!PrintBox(*window.findChild<QPlainTextEdit*>("DNA"), printer)) {
        QMessageBox::warning(&window, window.windowTitle(),
                             QObject::tr("Printing failed: the printer reported an error."));
    }
}

}  // namespace amplora::gui
