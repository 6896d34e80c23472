#pragma once
#include <ostream>

#include "tools/reverse_pcr.hpp"

namespace amplora::tools {

// The reverse in silico PCR report: the program title line, the date-and-time line, an empty
// line, the panel values; per sequence a rule, its title and, per inverted repeat, the
// stretch, the positions of both copies with the similarity, and the product size, or
// "Palindrome" when the two copies overlap; "NONE" for a sequence without any. Lines end in
// CR LF.
void WriteReversePcrReport(std::ostream& out, const ReversePcrResult& result);

}  // namespace amplora::tools
