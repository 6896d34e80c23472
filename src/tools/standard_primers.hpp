#pragma once
#include <string>

namespace amplora::tools {

// The Search menu's "&Standard Primers": the 41 common vector sequencing primers as FASTA
// text (">" and the name, a line break, the sequence, a line break), LF line ends.
std::string StandardPrimerText();

// The in silico panel values the built-in list is run with: `Text5bases` and `TextSimilar`.
inline constexpr int kStandardMismatches = 2;
inline constexpr int kStandardSimilarity = 80;

}  // namespace amplora::tools
