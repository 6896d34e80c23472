#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "design/panel_boxes.hpp"
#include "design/primer_candidate.hpp"
#include "settings/settings_model.hpp"

namespace amplora::design {

// The mode chosen on the PCR panel.
enum class PanelMode : int32_t { Standard = 0, Inverse = 1, Multiplex = 2, GroupSpecific = 3 };

// One accepted pair of a left and a right candidate of the same sequence.
struct Combination {
    // 1, 2, ...; restarts for every sequence except in multiplex mode, where it runs on.
    int32_t Number = 0;
    // 0-based indices into the sequence's `LeftPrimers` and `RightPrimers`.
    int32_t Left = 0;
    int32_t Right = 0;
    // True for an inverse combination (the primers point away from each other).
    bool Inverse = false;
    // Standard combination: product length in bases and first product base (1-based).
    // Inverse combination: both 0.
    int32_t ProductLength = 0;
    int32_t ProductStart = 0;
    // Optimal annealing temperature of the pair, degrees Celsius.
    float Ta = 0;

    // The combination's length entry: the product length, or for an inverse combination
    // its number (the multiplex size control compares these values).
    int32_t CombinationLength() const { return Inverse ? Number : ProductLength; }
};

// Everything the design found for one sequence, with the switches its title set.
struct SequenceDesign {
    // 1-based index in the sequence table used for the run (in multiplex mode with a single
    // loaded sequence, the copy is index 2).
    int32_t SequenceIndex = 0;
    // The title line as stored (ends in " \r\n").
    std::string Title;
    // Inverse PCR for this sequence (panel mode, then the "-npcr"/"-ipcr" tags).
    bool Inverse = false;
    // Candidates of each side, best first in the side's sort order.
    std::vector<PrimerCandidate> LeftPrimers;
    std::vector<PrimerCandidate> RightPrimers;
    // Report switches of the title: the primer lists and the combinations ("-pcr=false"
    // turns `ReportCombinations` off, and then no pairing is done).
    bool ReportLeft = true;
    bool ReportRight = true;
    bool ReportCombinations = true;
    // The most combinations kept for this sequence.
    int32_t CombinationLimit = 0;
    // Allowed product sizes in bases, both ends included.
    int32_t MinProductSize = 30;
    int32_t MaxProductSize = 10000;
    // Accepted pairs in the order found.
    std::vector<Combination> Combinations;
    // The SNP site text of a side whose site does not occur in the DNA (that side then has no
    // candidates); empty when there is none.
    std::string LeftMissingSnpSite;
    std::string RightMissingSnpSite;
    // The values the candidate scan corrected for this sequence, left side first (the box
    // names tell the side), for a note to the user; the report does not show them.
    std::vector<settings::Correction> ScanCorrections;

    // True when the report should say that no primer pairs were found: combinations are
    // wanted and none was accepted, for want of candidates on a side or of a pair passing
    // the tests.
    bool NoPairs() const { return ReportCombinations && Combinations.empty(); }
};

// One combination of a multiplex run: `Sequence` is the 0-based index into
// `DesignResult::Sequences`, `Combination` the 0-based index into its `Combinations`.
struct MultiplexPair {
    int32_t Sequence = 0;
    int32_t Combination = 0;
};

// The corrected panel values of a run (group-specific and multiplex boxes).
struct PanelValues {
    // Group-specific: local similarity in percent (50..100), mismatches allowed in the last
    // 7 bases of the 3' end (0..3), and "Report only common primers for all sequences".
    float GroupSimilarity = kGroupBoxes.grSim;
    int32_t GroupMismatches = kGroupBoxes.filter;
    bool CommonOnly = false;
    // Multiplex: minimal difference between product sizes in bases (`nbFilter`).
    int32_t MinSizeDifference = kMultiplexBoxes.filter;
};

// The result of one design run over all sequences, in sequence order.
struct DesignResult {
    PanelMode Mode = PanelMode::Standard;
    PanelValues Panel;
    // Number of sequences loaded for the run (2 in multiplex mode with a single sequence).
    int32_t SequenceCount = 0;
    std::vector<SequenceDesign> Sequences;
    // Multiplex mode: every combination over all sequences, in the order found.
    std::vector<MultiplexPair> MultiplexPairs;
};

}  // namespace amplora::design
