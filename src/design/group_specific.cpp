/*
 * Decides, for each primer candidate, which of the other loaded sequences it binds and turns the
 * answer into a group marker. MarkGroupPrimers stores that marker and clears the sequence of any
 * candidate whose marker is empty.
 */
#include "design/group_specific.hpp"

#include "oligo/binding_sites.hpp"

namespace amplora::design {

std::string GroupMarker(std::string_view primer, int32_t ownIndex,
                        std::span<const std::string_view> dna, const PanelValues& panel) {
    const auto sequenceCount = static_cast<int32_t>(dna.size());
    if (sequenceCount < 2) return "*";
    // Starts at 1 for the primer's own sequence, which is never tested.
    int32_t binds = 1;
    std::string note;
    for (int32_t k = 1; k <= sequenceCount; ++k) {
        if (k == ownIndex) continue;
        if (oligo::BindingSiteCount(dna[static_cast<size_t>(k - 1)], primer, panel.GroupMismatches,
                                    panel.GroupSimilarity) > 0) {
            ++binds;
        } else if (panel.CommonOnly) {
            return "";
        } else {
            note += "_" + std::to_string(k);
        }
    }
    if (binds == sequenceCount) return "*";
    // E.g. own index 2 of 4, binding 1 and 3 but not 4: binds is 3, note is "_4", and the marker
    // is "_4_".
    return binds >= 2 ? note + "_" : "";
}

void MarkGroupPrimers(std::vector<PrimerCandidate>& primers, int32_t ownIndex,
                      std::span<const std::string_view> dna, const PanelValues& panel) {
    for (PrimerCandidate& primer : primers) {
        primer.GroupMarker = GroupMarker(primer.Sequence, ownIndex, dna, panel);
        if (primer.GroupMarker.empty()) primer.Sequence.clear();
    }
}

}  // namespace amplora::design
