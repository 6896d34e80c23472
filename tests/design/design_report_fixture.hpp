#pragma once
#include "design/design_result.hpp"

namespace amplora::design::testing {

// A small design result: sequence 1 in standard mode with two left primers (one with a low
// Tm), one right primer and one combination; sequence 2 in inverse mode with its left list
// switched off and one inverse combination.
DesignResult SmallDesignResult();

// A primer with the given text and figures.
PrimerCandidate Primer(int32_t sequenceIndex, std::string sequence, int32_t position, bool direct,
                       float tm, int32_t quality);

}  // namespace amplora::design::testing
