#pragma once
#include <QString>

class QWidget;

namespace amplora::gui {

// The text of the about box: the program, its version and source revision, the Qt version it
// runs on and the licence.
QString AboutText();

// "About ": shows the about box (`frmAbout`) over `parent` without waiting for it.
void ShowAboutBox(QWidget* parent);

}  // namespace amplora::gui
