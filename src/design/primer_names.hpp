#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "design/primer_candidate.hpp"

namespace amplora::design {

// A primer's report name: the sequence index, the group marker, "F" for a direct primer or
// "R" otherwise, the position, "_" and the position of its last base, e.g. "2F120_139" or,
// with the marker "_3_5_", "1_3_5_F120_139". The marker "*" (binds every sequence) is
// not written.
std::string PrimerName(int32_t sequenceIndex, std::string_view groupMarker, bool direct,
                       int32_t position, int32_t length);

// The report name of a candidate, from its index, marker, strand, position and length.
std::string PrimerName(const PrimerCandidate& primer);

}  // namespace amplora::design
