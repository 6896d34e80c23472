#include "design/candidate_scan_sort.hpp"

#include <utility>

namespace amplora::design {
namespace {

using settings::CandidateOrder;

bool OutOfOrder(const PrimerCandidate& a, const PrimerCandidate& b, CandidateOrder order) {
    switch (order) {
        case CandidateOrder::Quality:
            return a.Quality < b.Quality;
        case CandidateOrder::Position:
            return a.Position > b.Position;
        case CandidateOrder::Tm10:
            return a.Tm10 < b.Tm10;
    }
    return false;
}

}  // namespace

void SortCandidates(std::span<PrimerCandidate> candidates, CandidateOrder order) {
    const auto n = static_cast<int64_t>(candidates.size());
    for (int64_t gap = n / 2; gap > 0; gap /= 2) {
        // Passes over j = 0 .. bound - 1 compare j with j + gap; the next pass ends where the
        // last exchange of this one happened, less the gap.
        int64_t bound = n - gap;
        while (bound > 0) {
            int64_t lastExchange = -1;
            for (int64_t j = 0; j < bound; ++j) {
                auto& a = candidates[static_cast<size_t>(j)];
                auto& b = candidates[static_cast<size_t>(j + gap)];
                if (OutOfOrder(a, b, order)) {
                    std::swap(a, b);
                    lastExchange = j;
                }
            }
            if (lastExchange < 0) break;
            bound = lastExchange + 1 - gap;
        }
    }
}

}  // namespace amplora::design
