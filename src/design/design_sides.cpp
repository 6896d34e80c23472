/*
 * Finds the primer candidates of one side of one sequence. DesignSide builds that side's settings
 * from the title's tags and stops early when the SNP site is missing. Otherwise it adds a
 * fixed-primer candidate, cuts the design region out of the DNA on the strand the side reads, and
 * then either scans once, recording the scan's corrections, or runs AutoDetectCandidates.
 * AutoDetectCandidates changes the passed settings in place, one Relaxation per threshold, and
 * rescans after each round.
 */
#include "design/design_sides.hpp"

#include <algorithm>

#include "oligo/base_composition.hpp"
#include "oligo/melting_temperature.hpp"
#include "oligo/primer_quality.hpp"
#include "seq/alphabet.hpp"
#include "settings/side_settings.hpp"

namespace amplora::design {
namespace {

// Molecule type "Protein" designs on the back-translation with these fixed values.
constexpr int32_t kProteinMinQuality = 5;

// The auto-detection floors and steps: quality, Tm, 3'-end Tm, CG%.
struct Relaxation {
    float floor;
    float step;
    bool used = false;

    template <typename T>
    void Apply(T& value) {
        // Each Apply lowers the value by step, except the first time the value is below floor:
        // then it is raised to floor and `used` is set. Example with floor 9, step 10 and a start
        // of 12: 2, then 9 (used), then -1, then -11.
        if (value < floor && !used) {
            value = static_cast<T>(floor);
            used = true;
        } else {
            value = static_cast<T>(value - step);
        }
    }
};

// The single candidate of a fixed-primer tag, placed at the first occurrence of its text (or
// of its reverse complement) in the DNA, else at position 1 on the side's own strand.
PrimerCandidate FixedPrimerCandidate(const std::string& primer, const std::string& dna,
                                     int32_t index, bool readsReverse,
                                     const oligo::ReactionConditions& conditions) {
    PrimerCandidate c;
    c.Sequence = primer;
    c.Tm = oligo::MeltingTemperature(primer, conditions);
    c.Tm10 = oligo::Tm10(primer, conditions);
    c.Quality = oligo::PrimerQuality(primer);
    c.CG = oligo::BaseComposition(primer).CGPercent;
    c.MW = seq::OligoMW(primer);
    c.SequenceIndex = index;
    // Positions are 1-based; a match of the reverse complement gives that match's position in the
    // DNA, with Direct false.
    if (auto at = dna.find(primer); at != std::string::npos) {
        c.Position = static_cast<int32_t>(at) + 1;
        c.Direct = true;
    } else if (auto rc = dna.find(seq::StrandConvert(primer, seq::kAntiReverse));
               rc != std::string::npos) {
        c.Position = static_cast<int32_t>(rc) + 1;
        c.Direct = false;
    } else {
        c.Position = 1;
        c.Direct = !readsReverse;
    }
    return c;
}

SideSearchResult DesignSide(const SideSearchInput& in, settings::Side side) {
    SideSearchResult result;
    settings::SideDesign design =
        settings::MakeSideDesign(in.settings, in.index, in.title, in.dna, side, in.inversePcr);
    result.inverse = design.inverse;
    settings::SideSettings& s = design.settings;
    // The side reads the reverse strand for the left side in inverse PCR and for the right side in
    // standard PCR. Left standard gives false, right standard true, left inverse true, right
    // inverse false.
    const bool readsReverse = (side == settings::Side::Left) == design.inverse;

    // A missing SNP site ends the side before the fixed primer is added, so that side has no
    // candidates.
    if (!design.snpSite.empty() && in.dna.find(design.snpSite) == std::string::npos) {
        result.missingSnpSite = design.snpSite;
        return result;
    }
    if (!design.fixedPrimer.empty()) {
        result.primers.push_back(FixedPrimerCandidate(design.fixedPrimer, in.dna, in.index,
                                                      readsReverse, in.settings.conditions));
    }
    settings::DesignRegion region = design.region;
    // A fixed primer without a region tag keeps the region unset: no scan replaces it.
    if (!region.set && design.fixedPrimer.empty()) {
        region = {1, static_cast<int32_t>(in.dna.size()), false};
    }
    // Protein molecules always run the auto-detection, whatever the tags chose.
    if (in.protein) {
        s.MinQuality = kProteinMinQuality;
        s.CopyTest = false;
        design.autoDetect = true;
    }
    region.end = std::min(region.end, static_cast<int32_t>(in.dna.size()));
    // The region must hold at least MinLength bases. Start 10 with MinLength 18 needs an end of 27
    // or more, since 27 - 10 = 17 is not below 17.
    if (region.start < 1 || region.end < 1 || region.end - region.start < s.MinLength - 1) {
        return result;
    }
    s.Others = in.targets.For(in.title, side);
    std::string_view text(in.dna);
    text = text.substr(static_cast<size_t>(region.start - 1),
                       static_cast<size_t>(region.end - region.start + 1));
    s.Region = readsReverse ? seq::StrandConvert(text, seq::kAntiReverse) : std::string(text);
    // The length is checked again on the text taken for scanning.
    if (s.Region.size() < static_cast<size_t>(s.MinLength)) return result;

    ScanPlacement placement{region.start, region.end, readsReverse, in.settings.conditions};
    if (design.autoDetect) {
        AutoDetectCandidates(s, placement, result.primers);
    } else {
        result.corrections = ScanCorrections(s, side);
        ScanCandidates(s, placement, result.primers);
    }
    return result;
}

}  // namespace

int32_t AutoDetectCandidates(settings::SideSettings& settings, const ScanPlacement& placement,
                             std::vector<PrimerCandidate>& out) {
    settings.ClampMask = "nnn";
    Relaxation quality{9, 10}, tm{30, 5}, tm10{20, 3}, cg{30, 5};
    while (true) {
        quality.Apply(settings.MinQuality);
        tm.Apply(settings.MinTm);
        tm10.Apply(settings.MinTm10);
        cg.Apply(settings.MinCG);
        // Every round relaxes all four thresholds before scanning. Once all four floors have been
        // used, a round that still finds nothing returns 0.
        int32_t count = ScanCandidates(settings, placement, out);
        if (count > 0) return count;
        if (quality.used && tm.used && tm10.used && cg.used) return 0;
    }
}

SideSearchResult DesignLeftPrimers(const SideSearchInput& input) {
    return DesignSide(input, settings::Side::Left);
}

SideSearchResult DesignRightPrimers(const SideSearchInput& input) {
    return DesignSide(input, settings::Side::Right);
}

}  // namespace amplora::design
