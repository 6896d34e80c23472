#pragma once
#include <QString>

namespace amplora::gui {

// Why the window cannot be shown, checked before Qt is started (which would abort instead):
// "cannot open the display :55" when the window is drawn on X (Qt's platform `platform`, else
// $QT_QPA_PLATFORM, is "xcb", or neither is set outside a Wayland session) and the X display
// `display` (else $DISPLAY) cannot be opened. Empty when it can, or for another platform
// (offscreen, minimal, wayland), which Qt checks itself.
QString DisplayProblem(const QString& platform, const QString& display);

}  // namespace amplora::gui
