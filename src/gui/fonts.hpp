#pragma once
#include <QFont>

namespace amplora::gui {

// The fixed-width font of the sequence box and the report viewer: "Courier New" size 10, or
// the system's fixed-width face where that font is missing.
QFont SequenceFont();

}  // namespace amplora::gui
