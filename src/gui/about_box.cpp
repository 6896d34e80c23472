/*
 * Builds the about text from build constants and the running Qt version, then shows it in a
 * message box that does not block.
 */
#include "gui/about_box.hpp"

#include <QMessageBox>
#include <QtGlobal>

#include "build_info.hpp"

namespace amplora::gui {

QString AboutText() {
    return QString(
               "<b>Amplora</b> %1<br>Source revision %2<br>Qt %3"
               "<p>A workbench for PCR primer design, oligo analysis and everyday sequence "
               "tools.</p><p>Licence: MIT License. The program comes with no warranty.</p>")
        .arg(AMPLORA_VERSION, AMPLORA_REVISION, qVersion());
}

void ShowAboutBox(QWidget* parent) {
    auto* box = new QMessageBox(QMessageBox::Information, "About Amplora", AboutText(),
                                QMessageBox::Ok, parent);
    box->setObjectName("frmAbout");
    box->setTextFormat(Qt::RichText);
    // Together with open(), which returns at once, this frees the heap-allocated box when the user
    // closes it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace amplora::gui
