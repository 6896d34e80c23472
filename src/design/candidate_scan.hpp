#pragma once
#include <cstdint>
#include <vector>

#include "design/primer_candidate.hpp"
#include "oligo/reaction_conditions.hpp"
#include "settings/settings_model.hpp"
#include "settings/side_settings.hpp"

namespace amplora::design {

// Where the scanned region lies in the sequence's DNA and which strand it was read from, so
// that each candidate gets its true position, and the user's Tm model and buffer.
struct ScanPlacement {
    // 1-based first and last DNA position of the region (as read on the given strand).
    int32_t regionStart = 1;
    int32_t regionEnd = 0;
    // True when `SideSettings::Region` is the reverse complement of DNA[regionStart..regionEnd].
    bool reversed = false;
    // The user's Tm model and buffer (candidate Tm, Tm10 and the extension Tm model).
    oligo::ReactionConditions conditions;
};

// The candidate search of one side of one sequence: slides a window of `MinLength` bases over
// `settings.Region`, filters it (low complexity, 3'-end clamp, last base, purine/pyrimidine
// runs, 3'- and 5'-end 10-mer Tm, repetition), grows each passing window at its 5' end up to
// `MaxLength` (Tm, CG%, self-dimer), keeps the length of best quality, drops overlapping
// neighbours of lower quality, and sorts the result by `SortType`. In SNP mode every
// candidate ends on the region's last base instead. The range corrections of the scan (minima
// above maxima, too-small minima, the clamp mask) apply to this call only. Replaces `out`
// with the candidates and returns their count (at most `Limit` outside SNP mode).
int32_t ScanCandidates(const settings::SideSettings& settings, const ScanPlacement& placement,
                       std::vector<PrimerCandidate>& out);

// The range corrections ScanCandidates makes to `settings` for the `side` it belongs to, as
// notes a caller can show: the options window's box of the parameter, the value given and the
// value the scan uses (a minimum below its floor raised, a maximum below its minimum widened).
// Empty when the scan uses the values as given.
std::vector<settings::Correction> ScanCorrections(const settings::SideSettings& settings,
                                                  settings::Side side);

}  // namespace amplora::design
