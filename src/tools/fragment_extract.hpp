#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "seq/sequence_table.hpp"

namespace amplora::tools {

// The positions written in a title after the name: every blank-separated piece after the
// first that is not blank gives the whole number of its digits, raised to 1 when below 1. The
// line end of a stored title is such a piece and so gives a last position of 1.
std::vector<int32_t> FragmentPositions(std::string_view title);

// The report of "Fragment Extract" (always with the standard header): for each record whose
// title holds more than one position, the title and, for every pair of positions in title
// order where the later one is greater, the DNA from the first through the second position.
// Empty for an empty table.
std::string FragmentExtract(const seq::SequenceTable& table);

}  // namespace amplora::tools
