#pragma once
#include <string>
#include <vector>

#include "design/design_result.hpp"

namespace amplora::app {

// The values the candidate scan corrected in a design run, one line per value in sequence
// order: "<name>: <CorrectionNote>", the name being the title's first word
// ("seq1: left Minimal Tm of 3'-end primers: 8 corrected to 15"). Empty when none was.
std::vector<std::string> ScanCorrectionNotes(const design::DesignResult& result);

}  // namespace amplora::app
