#pragma once
#include <cstdint>
#include <span>

#include "design/primer_candidate.hpp"

namespace amplora::design {

// The orders a side's candidate list can be sorted in (`lSortType`, `rSortType`).
enum SortType : int32_t { kSortByQuality = 1, kSortByPosition = 2, kSortByTm10 = 3 };

// Sorts candidates by a diminishing-gap exchange sort: quality highest first (1), position
// lowest first (2) or 3'-end Tm highest first (3). Equal keys are never exchanged, so the
// order of ties is that of this particular sort; any other sort type leaves the list as is.
void SortCandidates(std::span<PrimerCandidate> candidates, int32_t sortType);

}  // namespace amplora::design
