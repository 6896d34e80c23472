/*
 * Corrects the reverse in silico PCR panel values and runs the search over each sequence record.
 * Correction happens first, and the corrected values are stored in the result. Records with no
 * window complex enough are not searched, but they still get an entry with no pairs.
 */
#include "tools/reverse_pcr.hpp"

#include "oligo/triplet_complexity.hpp"

namespace amplora::tools {
namespace {

// A value outside low..high is replaced by fallback. The change is recorded with the box name, the
// old text and the new text; values in range are left alone and not recorded.
void Correct(std::vector<PanelCorrection>& out, const char* box, int32_t& value, int32_t low,
             int32_t high, int32_t fallback) {
    if (value >= low && value <= high) return;
    out.push_back({box, std::to_string(value), std::to_string(fallback)});
    value = fallback;
}

// True when a window of `length` bases starting at 1 .. n - length is complex enough to be
// searched.
bool HasComplexWindow(std::string_view dna, int32_t length) {
    // The condition w + length < size stops before the window that ends on the last base. A
    // sequence no longer than length has no window and returns false.
    for (size_t w = 0; w + static_cast<size_t>(length) < dna.size(); ++w) {
        if (oligo::TripletComplexity(dna.substr(w, static_cast<size_t>(length))) > length) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<PanelCorrection> CorrectReversePcr(ReversePcrParameters& p) {
    std::vector<PanelCorrection> out;
    Correct(out, "ReverseLen", p.ReverseLen, 10, 50, 20);
    Correct(out, "ReverseSim", p.ReverseSim, 50, 100, 75);
    // The upper bound is INT32_MAX, so only negative mismatch counts are corrected.
    Correct(out, "ReverseMis", p.ReverseMis, 0, INT32_MAX, 0);
    Correct(out, "ReverseProduct", p.ReverseProduct, 20, 10000, 3000);
    return out;
}

ReversePcrResult RunReversePcr(const seq::SequenceTable& table, ReversePcrParameters parameters,
                               base::Progress& progress) {
    CorrectReversePcr(parameters);
    ReversePcrResult result;
    result.parameters = parameters;
    progress.SetMaximum(table.Count());
    int32_t done = 0;
    for (const seq::SequenceRecord& record : table) {
        base::ThrowIfCancelled(progress);
        SequencePairs entry{record.Title, record.Dna, {}};
        if (HasComplexWindow(record.Dna, parameters.ReverseLen)) {
            entry.pairs = InvertedRepeatSearch(record.Dna, kReverseSeedLength,
                                               parameters.ReverseLen, parameters.ReverseProduct,
                                               parameters.ReverseSim, parameters.ReverseMis);
        }
        result.sequences.push_back(std::move(entry));
        // Progress advances after each record, whether or not that record was searched.
        progress.SetValue(++done);
    }
    return result;
}

}  // namespace amplora::tools
