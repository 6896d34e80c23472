/*
 * Returns Courier New 10, or the system's fixed-width font at 10 points when that match isn't
 * fixed-pitch.
 */
#include "gui/fonts.hpp"

#include <QFontDatabase>
#include <QFontInfo>

namespace amplora::gui {

QFont SequenceFont() {
    QFont font("Courier New", 10);
    font.setStyleHint(QFont::TypeWriter);
    if (!QFontInfo(font).fixedPitch()) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSize(10);
    }
    return font;
}

}  // namespace amplora::gui
