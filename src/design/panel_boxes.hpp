#pragma once
#include <cstdint>

namespace amplora::design {

// The option boxes the multiplex and the group-specific mode of the PCR panel show: their
// captions and the value each box starts with when the mode is chosen. The "Run" rules
// (ReadPanel) put these starting values back where they correct a box.
struct ModeBoxes {
    const char* reportPairs;  // caption of the `ReportPairs` check box
    const char* filterLabel;  // caption of `mPCRfilter`
    int32_t filter;           // starting value of `mPCRfilter`
    const char* grSimLabel;   // caption of `GrSimText`
    int32_t grSim;            // starting value of `GrSimText`
};

// Multiplex: the minimal product size difference in bases and the most compatible pair sets
// reported.
inline constexpr ModeBoxes kMultiplexBoxes = {
    "Report compatible combination of pair primers",
    "The minimal difference between the size of PCR products, 0...N nt:",
    10,
    "Maximum compatible primer pairs combination reported:",
    100,
};

// Group-specific: mismatches allowed in the last 7 bases of the 3' end and the local
// similarity in percent.
inline constexpr ModeBoxes kGroupBoxes = {
    "Report only common primers for all sequences",
    "Mismatches allowed in last 7 bases of 3'-end, 0..5 nt:",
    2,
    "Local similarity for primer, 50-100%:",
    90,
};

}  // namespace amplora::design
