#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "design/candidate_scan.hpp"
#include "design/candidate_scan_others.hpp"
#include "design/primer_candidate.hpp"
#include "settings/settings.hpp"
#include "settings/settings_model.hpp"

namespace amplora::design {

// What the side search of one sequence reads.
struct SideSearchInput {
    const settings::Settings& settings;
    const RepetitionTargets& targets;
    // 1-based index, the stored title and the DNA (for molecule type Protein, the
    // back-translation of the protein text).
    int32_t index = 0;
    std::string_view title;
    const std::string& dna;
    // The panel's mode is "Inverted PCR"; the title's "-npcr"/"-ipcr" tags decide per sequence.
    bool inversePcr = false;
    // Molecule type "Protein": quality minimum 5, no repetition test, auto-detection on.
    bool protein = false;
};

// The candidates of one side of one sequence, best first in the side's sort order.
struct SideSearchResult {
    std::vector<PrimerCandidate> primers;
    // Inverse PCR for this sequence after its tags.
    bool inverse = false;
    // The SNP site of an SNP tag whose site does not occur in the DNA (no candidates then).
    std::string missingSnpSite;
    // The values the scan corrected (ScanCorrections); none under auto-detection, which
    // relaxes them on purpose.
    std::vector<settings::Correction> corrections;
};

// The left-side search of one sequence: the left settings with the title's tags, a fixed
// primer, the design region on the strand the left side reads (the sequence as written in
// standard PCR, its reverse complement in inverse PCR), then one scan or the auto-detection
// loop. The design driver runs it for every sequence, left side first.
SideSearchResult DesignLeftPrimers(const SideSearchInput& input);

// The right-side search of one sequence, as DesignLeftPrimers with the right settings and
// the other strand.
SideSearchResult DesignRightPrimers(const SideSearchInput& input);

// "Auto Detection Best PCR Primer Design Conditions": the clamp mask becomes "nnn", then the
// minimal quality, Tm, 3'-end Tm and CG% are relaxed step by step (each drops to its floor
// 9, 30, 20, 30 once, then by 10, 5, 3, 5) and the region is scanned again until candidates
// are found or all four floors have been used.
int32_t AutoDetectCandidates(settings::SideSettings& settings, const ScanPlacement& placement,
                             std::vector<PrimerCandidate>& out);

}  // namespace amplora::design
