#pragma once
#include <cstdint>

namespace amplora::settings {

// The orders a side's candidate list can be sorted in (`lSortType`, `rSortType`). The numbers
// are those of the settings file's "SortType" keys.
enum class CandidateOrder : int32_t {
    Quality = 1,   // quality, highest first
    Position = 2,  // position, lowest first
    Tm10 = 3,      // Tm of the 3'-terminal 10 bases, highest first
};

}  // namespace amplora::settings
