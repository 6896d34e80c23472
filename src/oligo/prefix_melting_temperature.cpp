/*
 * Caches nearest-neighbour sums for successive prefixes of one text. The constructor picks the
 * parameter set and precomputes the log-concentration and salt terms. GatherSteps extends the
 * stored sums only past the longest prefix reached so far, and Of turns the sums for a prefix into
 * a Tm. Models outside the nearest-neighbour group leave set_ null, and Of then delegates to
 * MeltingTemperature.
 */
#include "oligo/prefix_melting_temperature.hpp"

#include <algorithm>
#include <cmath>

#include "oligo/melting_temperature.hpp"

namespace amplora::oligo {

PrefixMeltingTemperature::PrefixMeltingTemperature(std::string_view text,
                                                   const ReactionConditions& conditions)
    : text_(text), conditions_(conditions) {
    double concentration = conditions.PrimerConcentration;
    switch (conditions.NearestNeighbourModel) {
        case kAllawi:
            set_ = &detail::kAllawiSet;
            break;
        case kUnified:
            set_ = &detail::kAllawiSet;
            unified_ = true;
            break;
        case kBreslauer:
            set_ = &detail::kBreslauerSet;
            concentration /= detail::kBreslauerConcentrationDivisor;
            break;
        case kSugimoto:
            set_ = &detail::kSugimotoSet;
            break;
        case kSantaLucia:
            set_ = &detail::kSantaLuciaSet;
            break;
        // Leaves set_ null and the sums empty, so Of calls MeltingTemperature on every request.
        default:
            return;
    }
    logConcentration_ = std::log(concentration);
    logBreslauerConcentration_ =
        std::log(conditions.PrimerConcentration / detail::kBreslauerConcentrationDivisor);
    saltTerm_ = detail::NnSaltTerm(
        SaltMolarity(conditions.KClConcentration, conditions.MgCl2Concentration));
    // sums_[0] holds the initial sums, so a prefix of zero or one letter needs no steps.
    sums_.emplace_back(*set_);
    if (unified_) breslauer_.emplace_back(detail::kUnifiedBreslauerSet);
}

void PrefixMeltingTemperature::GatherSteps(size_t steps) {
    // Each new entry copies the previous one and adds step k (letters k-1 and k) with the same
    // float rounding as NearestNeighbourTm, so the values match. A call for fewer steps than are
    // already stored adds nothing.
    for (size_t k = sums_.size(); k <= steps; ++k) {
        int index = detail::StepIndex(text_[k - 1], text_[k]);
        sums_.push_back(sums_.back());
        sums_.back().Add(set_->step[index]);
        if (unified_) {
            breslauer_.push_back(breslauer_.back());
            breslauer_.back().Add(detail::kUnifiedBreslauerSet.step[index]);
        }
    }
}

float PrefixMeltingTemperature::Of(size_t length) {
    length = std::min(length, text_.size());
    if (set_ == nullptr) return MeltingTemperature(text_.substr(0, length), conditions_);
    size_t steps = length > 0 ? length - 1 : 0;
    GatherSteps(steps);
    float tm = detail::NnTm(sums_[steps], logConcentration_, saltTerm_);
    if (!unified_) return tm;
    return detail::UnifiedMean(
        tm, detail::NnTm(breslauer_[steps], logBreslauerConcentration_, saltTerm_));
}

}  // namespace amplora::oligo
