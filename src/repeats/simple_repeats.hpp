#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/progress.hpp"

namespace amplora::repeats {

// The options of the "Simple Repeats" panel.
struct SimpleRepeatOptions {
    bool OneBase = false;       // "One Base Repeat"
    bool TwoBase = true;        // "Two Bases Repeat"
    bool ThreeBase = true;      // "Three Bases Repeat"
    bool FourBase = true;       // "Four Bases Repeat"
    bool AdvanceRepeat = true;  // "Advanced Repeat Search ": the low-complexity windows

    // Whether the class of units of `unitLength` letters (1..4) is searched.
    bool ClassTicked(int32_t unitLength) const;
};

// One microsatellite: a run of whole copies of a motif's unit.
struct SimpleRepeatHit {
    int32_t motif = 0;     // 0-based index in MotifTable()
    int32_t position = 0;  // 1-based position of the run's first letter
    int32_t units = 0;     // copies of the unit in the run

    // "(" + unit + ")" + copies, for example "(at)9".
    std::string Label() const;
    // The unit's length in letters.
    int32_t UnitLength() const;
    // The 1-based position of the run's last letter.
    int64_t End() const;
};

// A stretch of the sequence reported by the advanced search: 1-based first and last letter.
struct ComplexityStretch {
    int32_t start = 0;
    int32_t end = 0;
    std::string letters;
};

// What the simple-repeat search found in one sequence.
struct SimpleRepeatResult {
    int64_t length = 0;  // letters of the sequence
    // Hits of the one-, two-, three- and four-base classes (element 0..3); a class not searched
    // or without hits is empty. Within a class, the hits of each motif in table order, each
    // motif's hits by position.
    std::array<std::vector<SimpleRepeatHit>, 4> classes;
    bool advanced = false;  // the advanced search ran
    // The low-complexity stretches of the advanced search, in the order found.
    std::vector<ComplexityStretch> stretches;
    // The last 18-letter window, when it had fewer than 9 different triplets; `end` holds 18.
    std::optional<ComplexityStretch> lastWindow;
    double seconds = 0;  // time taken (0 with SOURCE_DATE_EPOCH set)
};

// The simple-repeat search of one DNA sequence (lower case). For each ticked class every motif
// of the table is searched from the start: a hit extends over every further whole copy of the
// unit, and the motif's search goes on after the run. The runs of each period are found in one
// pass over the sequence, not motif by motif. The advanced search slides an 18-letter window
// and reports stretches of more than four consecutive windows with fewer than 9 of the 64
// triplets (a window with more than 11 jumps 9 letters further). Throws
// base::OperationCancelled when `progress` is cancelled.
SimpleRepeatResult SimpleRepeats(std::string_view dna, const SimpleRepeatOptions& options,
                                 const base::Progress& progress);

}  // namespace amplora::repeats
