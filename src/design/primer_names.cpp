/*
 * Builds primer report names from the sequence index, group marker, strand letter and the first
 * and last base positions.
 */
#include "design/primer_names.hpp"

namespace amplora::design {

std::string PrimerName(int32_t sequenceIndex, std::string_view groupMarker, bool direct,
                       int32_t position, int32_t length) {
    std::string name = std::to_string(sequenceIndex);
    // Every marker except "*" is appended as given, including an empty one.
    if (groupMarker != "*") name += groupMarker;
    name += direct ? 'F' : 'R';
    // Example: position 120 with 20 bases ends "120_139".
    name += std::to_string(position) + "_" + std::to_string(position + length - 1);
    return name;
}

}  // namespace amplora::design

namespace amplora::design {

std::string PrimerName(const PrimerCandidate& primer) {
    return PrimerName(primer.SequenceIndex, primer.GroupMarker, primer.Direct, primer.Position,
                      static_cast<int32_t>(primer.Sequence.size()));
}

}  // namespace amplora::design
