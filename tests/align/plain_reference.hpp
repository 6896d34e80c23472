#pragma once
// A plain, slow reading of the alignment engine for differential tests: substring search from
// the start of the text for every word, quadratic drop and chain passes, dense coverage.
#include <cstdint>
#include <string>
#include <vector>

#include "align/align_record.hpp"
#include "align/local_align.hpp"

namespace amplora::align::testing {

std::vector<AlignRecord> PlainLocalAlign(AlignVariant variant, int32_t minAlignLength,
                                         std::string first, std::string second,
                                         int32_t filterLength, int32_t wordSize,
                                         float similarityPercent, int32_t maxGap);

}  // namespace amplora::align::testing
