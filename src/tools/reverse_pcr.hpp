#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/progress.hpp"
#include "seq/sequence_table.hpp"
#include "tools/inverted_repeats.hpp"
#include "tools/panel_correction.hpp"

namespace amplora::tools {

// The values of the reverse in silico PCR panel, with their defaults.
struct ReversePcrParameters {
    int32_t ReverseLen = 20;        // "Primer length (10-50nt):"
    int32_t ReverseSim = 75;        // "Primer similarity (50-100%):"
    int32_t ReverseMis = 0;         // "Mismatches at 3'-end (0-3nt):"
    int32_t ReverseProduct = 5000;  // "Maximal PCR product length:"
};

// Corrects the panel values as the panel does: a length outside 10..50 becomes 20, a
// similarity outside 50..100 becomes 75, a product length outside 20..10000 becomes 3000, and
// mismatches below 0 become 0. Returns what it changed.
std::vector<PanelCorrection> CorrectReversePcr(ReversePcrParameters& parameters);

// What one sequence gave.
struct SequencePairs {
    std::string Title;
    std::string Dna;  // the sequence the pairs lie on
    std::vector<SitePair> pairs;
};

struct ReversePcrResult {
    ReversePcrParameters parameters;  // as corrected
    std::vector<SequencePairs> sequences;
};

// The seed length the scan searches with.
inline constexpr int32_t kReverseSeedLength = 10;

// Reverse in silico PCR over every record of `table` (its `Dna`): a sequence holding a window
// of ReverseLen bases whose triplet complexity exceeds its length is searched once by
// InvertedRepeatSearch (seed 10, the panel's values, ReverseMis mismatches at the 3' end).
// The parameters are corrected first. Reports progress 0..N over the records and throws
// base::OperationCancelled when cancelled between records.
ReversePcrResult RunReversePcr(const seq::SequenceTable& table, ReversePcrParameters parameters,
                               base::Progress& progress);

}  // namespace amplora::tools
