#pragma once
#include <cstdint>

#include "cli/common_options.hpp"

namespace amplora::cli {

// One line on stderr for each dimer search limit given by --similarity, --end3 and
// --internal that the search corrects (oligo::CorrectedDimerLimits):
// "amplora: --end3 3 is out of range; 6 is used".
void NoteDimerLimits(CliContext& ctx, int32_t similarity, int32_t end3, int32_t internal);

}  // namespace amplora::cli
