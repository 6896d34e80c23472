#pragma once

namespace amplora::gui {

class MainWindow;

// The commands that open the settings windows: File "Rreferences..." (the preferences window),
// PCR "PCR Primers Design Options" (the options window). Both windows edit the main window's
// settings and save to the settings file's save location.
void AddSettingsMenu(MainWindow& window);

}  // namespace amplora::gui
