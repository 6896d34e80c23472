#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/settings.hpp"

namespace amplora::settings {

// Everything one candidate scan needs for one side of one sequence: that side's settings,
// overridden by the sequence's option tags. Temperatures in °C, CG in percent.
struct SideSettings {
    int32_t SequenceIndex = 0;
    bool SnpMode = false;
    float MinTm10 = 0, MaxTm10 = 0;
    float MinTm = 0, MaxTm = 0;
    float MinCG = 0, MaxCG = 0;
    bool DimerTest = false;
    std::string Dna;     // the whole DNA of the sequence
    std::string Region;  // the text to be scanned (filled by the side driver)
    int32_t Limit = 0;   // number of candidates kept
    bool CopyTest = false;
    CandidateOrder SortType = kSortType.byDefault;
    int32_t MinQuality = 0;
    int32_t MinLength = 0, MaxLength = 0;
    int32_t nAl = 0, nb5 = 0;
    std::string Others;  // repetition-test target text (filled by the side driver)
    float ProcentSimilar = 0;
    int32_t Mismatch5 = 0;
    std::string ClampMask;
    bool Overlap = false;
    bool LowComplexity = false;

    bool operator==(const SideSettings&) const = default;
};

// The design region of one side: 1-based inclusive positions in the DNA (0 = not set), and
// whether a tag (or the title numbers) set it.
struct DesignRegion {
    int32_t start = 0;
    int32_t end = 0;
    bool set = false;

    bool operator==(const DesignRegion&) const = default;
};

// One side of one sequence after its option tags: the scan settings and what else the tags
// decide. Without a region tag the region is the whole DNA (set stays false).
struct SideDesign {
    SideSettings settings;
    DesignRegion region;
    bool inverse = false;     // inverse PCR for this sequence
    bool autoDetect = false;  // run the auto-detection loop instead of one scan
    std::string fixedPrimer;  // cleaned nucleotide text; empty when no fixed primer
    std::string snpSite;      // cleaned nucleotide text; empty unless SnpMode

    bool operator==(const SideDesign&) const = default;
};

// Builds one side's design of the sequence `index` (title as stored, DNA) from `settings` and
// the title's option tags. `inversePcr` is the main window's mode ("Inverted PCR" selected).
SideDesign MakeSideDesign(const Settings& settings, int32_t index, std::string_view title,
                          const std::string& dna, Side side, bool inversePcr);

}  // namespace amplora::settings
