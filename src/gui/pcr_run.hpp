#pragma once
#include <cstdint>

class QWidget;

namespace amplora::gui {

class MainWindow;
class PcrPanelView;

// "Run" of the "Running PCR" panel: designs the primers of the panel's mode on a snapshot of
// the window's table and settings off the window thread, writes the corrected box values back
// into the panel, and opens the report (with its XML document and sheet when the View
// switches ask for them) with a warning over it naming the values the candidate scan
// corrected. In multiplex mode with a report part chosen, the compatibility
// analysis follows (after the question for more than 300 pairs); its report is written to
// the work file "mPCR.txt" and opened. Nothing happens without sequences.
void RunPcrDesign(MainWindow& window, PcrPanelView& panel);

// The question before a multiplex analysis of `pairCount` pairs, titled "Do you want to
// continue ?", with No preselected. True when the user answers Yes.
bool ConfirmLargeMultiplex(QWidget* parent, int32_t pairCount);

}  // namespace amplora::gui
