#include "gui/panel_list.hpp"

#include "gui/beacon_panel.hpp"
#include "gui/clustering_panel.hpp"
#include "gui/command_map.hpp"
#include "gui/database_menu.hpp"
#include "gui/help_menu.hpp"
#include "gui/insilico_panel.hpp"
#include "gui/main_window.hpp"
#include "gui/pcr_panel.hpp"
#include "gui/primer_list_panel.hpp"
#include "gui/repeats_window.hpp"
#include "gui/restriction_panel.hpp"
#include "gui/reverse_pcr_panel.hpp"
#include "gui/settings_menu.hpp"
#include "gui/shell_commands.hpp"
#include "gui/tool_panels.hpp"
#include "gui/tools_menu.hpp"
#include "gui/two_oligo_panel.hpp"

namespace amplora::gui {

// One line per panel, in any order: the tree keeps the keys c1..c8 in order. For example
//   window.Tools().Add("c3", "Primer Test", new TwoOligoPanel(window));
void AddToolPanels(MainWindow& window) {
    AddPcrPanel(window);
    window.Tools().Add("c3", "Primer Test", new TwoOligoPanel(window));
    window.Tools().Add("c4", "Primers Test", new PrimerListPanel(window));
    window.Tools().Add("c6", "Restriction", new RestrictionPanel(window));
    AddInSilicoPanel(window);
    window.Tools().Add("c7", "Molecular Beacon", new BeaconPanel(window));
    window.Tools().Add("c8", "Reverse in silico PCR", new ReversePcrPanel(window));
    AddToolsMenu(window);
    AddRepeatsWindow(window);
    AddAlignmentCommands(window);
    AddSettingsMenu(window);
    AddDatabaseMenu(window);
    AddHelpMenu(window);
    AddShellCommands(window);
    // Last: puts every command in its place of the command map (app/command_map.cpp).
    ArrangeCommands(window);
}

}  // namespace amplora::gui
