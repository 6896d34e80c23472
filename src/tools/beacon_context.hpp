#pragma once
// What the beacon searches of one sequence share: the corrected panel values, the Tm
// conditions, and the indexes of the sequence's strands for the cross-homology checks.
#include <memory>
#include <string>
#include <string_view>

#include "align/local_align.hpp"
#include "oligo/binding_sites.hpp"
#include "oligo/reaction_conditions.hpp"
#include "oligo/seed_index.hpp"
#include "tools/beacon_design.hpp"

namespace amplora::tools {

// The reference concentrations with the model of `conditions`.
oligo::ReactionConditions BeaconConditions(const oligo::ReactionConditions& conditions);

// The two strands of one sequence and, with the cross-homology check, their indexes.
class BeaconStrands {
  public:
    BeaconStrands(std::string_view dna, bool indexed);

    // Strand 0: the sequence; strand 1: its reverse complement.
    const std::string& Strand(int strand) const { return strands_[strand]; }
    int32_t Length() const { return static_cast<int32_t>(strands_[0].size()); }
    // The alignment index of a strand (only with the cross-homology check).
    const align::PreparedText& Prepared(int strand) const { return *prepared_[strand]; }
    // How many places of the sequence `probe` binds (BindingSiteCount, 1 mismatch, 80 %).
    int32_t BindingSites(std::string_view probe);

  private:
    std::string strands_[2];
    std::unique_ptr<align::PreparedText> prepared_[2];
    std::unique_ptr<oligo::SeedIndex> index_;
    std::unique_ptr<oligo::BindingSiteCounter> counter_;
};

// How many alignments LocalAlign finds between `oligo` and a prepared strand, with
// MinAlignLength = minLength, filter 9, word 7, no gap.
int32_t AlignmentCount(std::string_view oligo, const align::PreparedText& strand, int32_t minLength,
                       float similarity);

// True when `oligo` forms no duplex with any primer of the list (DimerSearch similarity,
// 3'-end and internal minimum as given).
bool FreeOfPrimerDimers(std::string_view oligo, const std::vector<ListedPrimer>& primers,
                        float similarity, int end3Min, int internalMin);

// The three pictogram lines of the summary duplex of `oligo` with itself.
std::array<std::string, 3> SelfDimerPictogram(std::string_view oligo, float similarity, int end3Min,
                                              int internalMin);

// The name of a stretch from `first` to `last` (1-based, first <= last) on strand 0 or 1 of
// sequence `number` of length n: number, "F" or "R", the stretch's first position on the
// sequence, "_" and its last (for strand 1: n - first + 1 and n - last + 1).
std::string StretchName(int32_t number, int strand, int32_t first, int32_t last, int32_t n);

// The native beacons of one sequence (both strands).
std::vector<NativeBeacon> NativeBeacons(int32_t number, BeaconStrands& strands,
                                        const BeaconParameters& parameters,
                                        const oligo::ReactionConditions& conditions);

}  // namespace amplora::tools
