#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "oligo/nearest_neighbour_sums.hpp"
#include "oligo/reaction_conditions.hpp"

namespace amplora::oligo {

// Melting temperatures of the beginnings of one text, for PCR products that start at the same
// base: under the nearest-neighbour models the sums are gathered once, step by step in the
// order MeltingTemperature takes, so each result equals MeltingTemperature of that beginning
// and costs no more than the steps not gathered before. Other models compute each beginning
// afresh. The text must outlive this object.
class PrefixMeltingTemperature {
  public:
    PrefixMeltingTemperature(std::string_view text, const ReactionConditions& conditions);

    std::string_view Text() const { return text_; }

    // MeltingTemperature of the first `length` characters (the whole text when it is shorter)
    // under the conditions.
    float Of(size_t length);

  private:
    void GatherSteps(size_t steps);

    std::string_view text_;
    ReactionConditions conditions_;
    const detail::NnSet* set_ = nullptr;  // null when the model is not a nearest-neighbour one
    bool unified_ = false;                // the Allawi set with the Breslauer set beside it
    double logConcentration_ = 0;
    double logBreslauerConcentration_ = 0;
    double saltTerm_ = 0;
    std::vector<detail::NnSums> sums_;       // sums_[k]: after k steps
    std::vector<detail::NnSums> breslauer_;  // the unified model's Breslauer sums
};

}  // namespace amplora::oligo
