#pragma once
#include <span>

#include "design/primer_candidate.hpp"
#include "settings/candidate_order.hpp"

namespace amplora::design {

// Sorts candidates by a diminishing-gap exchange sort in `order`. Equal keys are never
// exchanged, so the order of ties is that of this particular sort.
void SortCandidates(std::span<PrimerCandidate> candidates, settings::CandidateOrder order);

}  // namespace amplora::design
