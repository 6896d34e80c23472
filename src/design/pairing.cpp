/*
 * Pairs the left and right primer candidates of one sequence into numbered combinations and gives
 * each kept pair an annealing temperature. Pairs are filtered by strand orientation, product size,
 * quality balance and a dimer search. InwardProduct decides whether two primers face each other
 * and works out the product's start and length. PairPrimers runs left over right and asks
 * ProductTm for each inward product's melting temperature. ProductTm keeps one prefix
 * melting-temperature object for the last start position and rebuilds it only when the start
 * changes.
 */
#include "design/pairing.hpp"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "oligo/dimer_search.hpp"
#include "oligo/melting_temperature.hpp"
#include "oligo/prefix_melting_temperature.hpp"

namespace amplora::design {
namespace {

// Similarity threshold handed to FindDimers for every pair test.
constexpr float kDimerSimilarity = 80;
// Quality balance: applies from this many combinations on, to differences of at least
// kQualityGap, unless both qualities reach kGoodQuality.
constexpr size_t kBalancedFrom = 6;
constexpr int32_t kQualityGap = 31;
constexpr int32_t kGoodQuality = 80;

int32_t Length(const PrimerCandidate& c) {
    return static_cast<int32_t>(c.Sequence.size());
}

// Example: qualities 90 and 59 differ by 31 and 59 is below 80, so the pair is unbalanced; 120 and
// 85 differ by 35, but both reach 80, so the pair is balanced.
bool Unbalanced(const PrimerCandidate& l, const PrimerCandidate& r) {
    return std::abs(l.Quality - r.Quality) >= kQualityGap &&
           !(l.Quality >= kGoodQuality && r.Quality >= kGoodQuality);
}

// Melting temperatures of the products of one sequence. Products that start where the last
// one started (those of one direct left primer) share the sums of their common beginning.
class ProductTm {
  public:
    ProductTm(std::string_view dna, const oligo::ReactionConditions& conditions)
        : dna_(dna), conditions_(conditions) {}

    // The product's Tm; a product reaching past the DNA (a fixed primer placed at position 1
    // because it does not occur) is cut at the DNA's end.
    float Of(const Product& product) {
        // Converts the 1-based start to an index. A start of 0 or below wraps to a huge size_t and
        // takes the empty-sequence branch below.
        auto start = static_cast<size_t>(product.start - 1);
        if (start >= dna_.size()) return oligo::MeltingTemperature({}, conditions_);
        // Same start as the last call reuses the prefix sums; any other start rebuilds them from
        // that point of the DNA.
        if (!prefix_ || start != start_) {
            prefix_.emplace(dna_.substr(start), conditions_);
            start_ = start;
        }
        return prefix_->Of(static_cast<size_t>(product.length));
    }

  private:
    std::string_view dna_;
    const oligo::ReactionConditions& conditions_;
    size_t start_ = 0;
    std::optional<oligo::PrefixMeltingTemperature> prefix_;
};

}  // namespace

// Example: a direct left primer at 100 and a reverse right primer at 300 with 20 bases give start
// 100 and length 300 + 20 - 100 = 220. The second branch mirrors this when the left primer is the
// reverse one. Equal positions or same-strand pairs give nothing.
std::optional<Product> InwardProduct(const PrimerCandidate& left, const PrimerCandidate& right) {
    if (left.Direct && !right.Direct && left.Position < right.Position) {
        return Product{left.Position, right.Position + Length(right) - left.Position};
    }
    if (!left.Direct && right.Direct && right.Position < left.Position) {
        return Product{right.Position, left.Position + Length(left) - right.Position};
    }
    return std::nullopt;
}

// Example: primer Tms 60 and 62 with product Tm 85 give 0.3*60 + 0.7*85 - 11 = 66.5. The sum is
// computed in double, then narrowed.
float StandardAnnealing(float leftTm, float rightTm, float productTm) {
    return static_cast<float>(0.3 * std::min(leftTm, rightTm) + 0.7 * productTm - 11.0);
}

// Example: primer Tms 60 and 62 give 0.3*60 + 40 = 58.
float InverseAnnealing(float leftTm, float rightTm) {
    return static_cast<float>(0.3 * std::min(leftTm, rightTm) + 40.0);
}

void PairPrimers(SequenceDesign& sequence, std::string_view dna, const PairingRules& rules,
                 int32_t firstNumber) {
    // Cleared first, so the list ends empty even when combinations are not reported.
    sequence.Combinations.clear();
    if (!sequence.ReportCombinations) return;
    // A negative limit clamps to 0, so the first pair checked ends the pairing with nothing
    // stored.
    const auto limit = static_cast<size_t>(std::max(sequence.CombinationLimit, 0));
    ProductTm productTms(dna, rules.conditions);
    for (size_t li = 0; li < sequence.LeftPrimers.size(); ++li) {
        const PrimerCandidate& l = sequence.LeftPrimers[li];
        for (size_t ri = 0; ri < sequence.RightPrimers.size(); ++ri) {
            // Checked before each pair and returning, so reaching the limit ends both loops, not
            // just the inner one.
            if (sequence.Combinations.size() >= limit) return;
            const PrimerCandidate& r = sequence.RightPrimers[ri];
            // Cleared primers are skipped but keep their slots, so `li` and `ri` stay positions in
            // the candidate lists.
            if (l.Sequence.empty() || r.Sequence.empty()) continue;
            std::optional<Product> product = InwardProduct(l, r);
            // An inward pair must fit the inclusive size range; a non-inward pair survives only in
            // inverse mode.
            if (product) {
                if (product->length < sequence.MinProductSize ||
                    product->length > sequence.MaxProductSize) {
                    continue;
                }
            } else if (!sequence.Inverse) {
                continue;
            }
            // The balance test starts once kBalancedFrom combinations are stored, so the first six
            // kept pairs are never dropped for imbalance.
            if (rules.qualitySynchron && sequence.Combinations.size() >= kBalancedFrom &&
                Unbalanced(l, r)) {
                continue;
            }
            if (oligo::FindDimers(l.Sequence, r.Sequence, kDimerSimilarity, rules.nAl, rules.nb5)
                    .count > 0) {
                continue;
            }
            Combination combination;
            // Example: firstNumber 11 with 3 combinations already stored numbers this one 14.
            combination.Number = firstNumber + static_cast<int32_t>(sequence.Combinations.size());
            combination.Left = static_cast<int32_t>(li);
            combination.Right = static_cast<int32_t>(ri);
            // Inverse pairs leave ProductStart and ProductLength at their defaults and are flagged
            // instead.
            if (product) {
                float productTm = productTms.Of(*product);
                combination.ProductStart = product->start;
                combination.ProductLength = product->length;
                combination.Ta = StandardAnnealing(l.Tm, r.Tm, productTm);
            } else {
                combination.Inverse = true;
                combination.Ta = InverseAnnealing(l.Tm, r.Tm);
            }
            sequence.Combinations.push_back(combination);
        }
    }
}

}  // namespace amplora::design
