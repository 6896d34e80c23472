/*
 * Helpers shared by the beacon searches of one sequence: Tm conditions reset to reference
 * concentrations, an object holding the sequence and its reverse complement with optional
 * alignment and seed indexes, and checks for homology, primer dimers, self-dimer pictograms and
 * stretch names. Prepared and BindingSites need BeaconStrands built with indexed true.
 */
#include "tools/beacon_context.hpp"

#include "oligo/dimer_search.hpp"
#include "seq/alphabet.hpp"

namespace amplora::tools {

oligo::ReactionConditions BeaconConditions(const oligo::ReactionConditions& conditions) {
    oligo::ReactionConditions reference;
    reference.NearestNeighbourModel = conditions.NearestNeighbourModel;
    return reference;
}

BeaconStrands::BeaconStrands(std::string_view dna, bool indexed)
    : strands_{std::string(dna), seq::StrandConvert(dna, seq::kAntiReverse)} {
    // Without indexing, prepared_, index_ and counter_ stay null.
    if (!indexed) return;
    for (int strand = 0; strand < 2; ++strand) {
        prepared_[strand] =
            std::make_unique<align::PreparedText>(strands_[strand], align::AlignVariant::Dna, 7);
    }
    // counter_ is built on *index_, so the seed index must exist first.
    index_ = std::make_unique<oligo::SeedIndex>(strands_[0]);
    counter_ = std::make_unique<oligo::BindingSiteCounter>(*index_);
}

int32_t BeaconStrands::BindingSites(std::string_view probe) {
    return counter_->Count(probe, 1, 80);
}

int32_t AlignmentCount(std::string_view oligo, const align::PreparedText& strand, int32_t minLength,
                       float similarity) {
    std::vector<align::AlignRecord> found;
    return align::LocalAlign(minLength, oligo, strand, 9, 7, similarity, 0, found);
}

bool FreeOfPrimerDimers(std::string_view oligo, const std::vector<ListedPrimer>& primers,
                        float similarity, int end3Min, int internalMin) {
    for (const ListedPrimer& primer : primers) {
        if (oligo::FindDimers(oligo, primer.sequence, similarity, end3Min, internalMin).count > 0) {
            return false;
        }
    }
    return true;
}

std::array<std::string, 3> SelfDimerPictogram(std::string_view oligo, float similarity, int end3Min,
                                              int internalMin) {
    oligo::DimerList records;
    // A zero result gives three empty lines; otherwise only the first record's lines are shown.
    if (oligo::DimerSearch(oligo, oligo, similarity, end3Min, internalMin, records, true) == 0) {
        return {};
    }
    return {records[0].TopLine, records[0].PairLine, records[0].BottomLine};
}

std::string StretchName(int32_t number, int strand, int32_t first, int32_t last, int32_t n) {
    if (strand == 1) {
        // Reverse-complement positions map back onto the sequence: with n = 100, first 1 and last
        // 20 become 100 and 81.
        first = n - first + 1;
        last = n - last + 1;
    }
    return std::to_string(number) + (strand == 0 ? "F" : "R") + std::to_string(first) + "_" +
           std::to_string(last);
}

}  // namespace amplora::tools
