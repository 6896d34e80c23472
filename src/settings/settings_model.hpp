#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings.hpp"
#include "settings/settings_sides.hpp"

namespace amplora::settings {

// The texts of the options window's boxes, by control name. The window and the command line
// keep their typed values here; the rules below turn them into settings.
using BoxTexts = std::map<std::string, std::string, std::less<>>;

// A number box of one side's tab, with its twin on the other side.
struct SideBox {
    const char* left;                          // control name on the left tab
    const char* right;                         // control name on the right tab
    const char* caption;                       // the label beside the box
    int32_t SideParameters::*whole = nullptr;  // a whole-number parameter, or
    float SideParameters::*decimal = nullptr;  // a decimal parameter
    Limit ok;                                  // what OK accepts, and the fallback
};

// The number boxes of a side's tab, in the order the tab shows them.
const std::vector<SideBox>& SideBoxes();

// The general boxes with a control name and caption (similarity, mismatches, limits, the
// four concentrations).
struct GeneralBox {
    const char* name;
    const char* caption;
};
const std::vector<GeneralBox>& GeneralBoxes();

// A typed value that a limit replaced, for a note to the user.
struct Correction {
    std::string box;      // control name
    std::string typed;    // the text as typed
    std::string applied;  // the text written back
};

// "<caption>: <typed> corrected to <applied>".
std::string CorrectionNote(const Correction& correction);

// What every box shows for `settings`.
BoxTexts BoxesFromSettings(const Settings& settings);

// A box's text changed (typed, or written by the program): applies that box's change rule
// (synchronising twins, the maximal lengths, similarity, mismatches and report limits).
// Returns the names of the other boxes whose text the rule changed.
std::vector<std::string> EditBox(Settings& settings, BoxTexts& boxes, std::string_view name,
                                 std::string_view text);

// The check boxes of a side's tab that carry a 0/1 parameter.
enum class SideCheck {
    AutoDetect,
    SiteDuplication,
    DimerAnalysis,
    PrimerReport,
    Overlapping,
    LowComplexity
};

// The control name of a side check box ("Lautodetect", "Rsitedupl", ...).
const char* SideCheckName(SideCheck check, Side side);

bool SideCheckValue(const Settings& settings, Side side, SideCheck check);

// Ticks or unticks a side check box; with synchronising on, its twin follows.
void SetSideCheck(Settings& settings, Side side, SideCheck check, bool on);

// Selects a sort button of a side; with synchronising on, the twin follows.
void SetSortType(Settings& settings, Side side, CandidateOrder order);

// "Synchronizing Parameters For Left and Right Primers".
void SetSynchronicPrimer(Settings& settings, bool on);

// "Show All Possible Primers" (Check1): 1000 or 30 into "Number of Primers to Report:".
void SetShowAllPrimers(Settings& settings, BoxTexts& boxes, bool on);

// "Show All Possible Primer Combinations" (Check2): 1000 or 50 into the combinations box, and
// "Synchronizing Primer's Quality Report" ticked.
void SetShowAllCombinations(Settings& settings, BoxTexts& boxes, bool on);

// One of the six "Bases at 3'-End" boxes; rebuilds `CGclamMask`.
void SetClampBox(Settings& settings, bool ClampBoxes::*box, bool on);

// The clamp mask of the six boxes: the chosen triplets followed by "<-" ("nnn<-" with Any).
std::string CGcollect(const ClampBoxes& boxes);

// Reads the number boxes of both sides into `settings` with their limits, writes the values
// back into the boxes and rebuilds `comline`. Returns the values a limit replaced.
std::vector<Correction> LoadingData(Settings& settings, BoxTexts& boxes);

// The OK action: LoadingData, then the concentration boxes become the reaction conditions,
// and the pair dimer base counts are set. Returns the values a limit replaced.
std::vector<Correction> DataReady(Settings& settings, BoxTexts& boxes);

// The "Default" button: the design values and boxes go back to their defaults (the left
// "Report Primer List" ticked, model button 0 selected); the preferences, the dataset and the
// reaction conditions in force stay until OK.
void RestoreDefaults(Settings& settings);

// OK pressed on what `settings` holds (boxes as they would show it): how a settings file read
// by the command line takes effect.
std::vector<Correction> ApplyAsOk(Settings& settings);

}  // namespace amplora::settings
