#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "design/design_result.hpp"
#include "design/primer_candidate.hpp"

namespace amplora::design {

// The group marker of a primer of sequence `ownIndex` (1-based) among the sequences whose
// DNA is `dna[k - 1]` for k = 1..dna.size(): "*" when it binds every sequence (or only one
// sequence is loaded); "_" + each index it does not bind + "_" (e.g. "_3_5_") when it binds
// its own and at least one other; empty (drop the primer) when it binds no other sequence,
// or, with `panel.CommonOnly`, misses any. Binding is `BindingSiteCount` above 0 with
// `panel.GroupMismatches` mismatches in the 3'-terminal 7 bases and `panel.GroupSimilarity`
// percent identity.
std::string GroupMarker(std::string_view primer, int32_t ownIndex,
                        std::span<const std::string_view> dna, const PanelValues& panel);

// Marks every candidate of sequence `ownIndex`: sets its `GroupMarker` and clears the
// `Sequence` of a candidate whose marker is empty, which drops it from the lists, the
// report and the pairing.
void MarkGroupPrimers(std::vector<PrimerCandidate>& primers, int32_t ownIndex,
                      std::span<const std::string_view> dna, const PanelValues& panel);

}  // namespace amplora::design
