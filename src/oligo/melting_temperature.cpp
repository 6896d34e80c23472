/*
 * Computes oligo melting temperatures under each Tm model code. Nearest-neighbour models sum a
 * parameter set's dinucleotide steps through NnSums and convert them with NnTm. The unified model
 * averages Allawi-set and Breslauer-set results, with both sums gathered in one pass. The
 * remaining models use the GC-percent formula or the 2+4 rule. Salt molarity is derived once from
 * K+ and Mg2+, and Tm10 applies the same dispatch to the 3'-terminal ten letters.
 */
#include "oligo/melting_temperature.hpp"

#include <cmath>

#include "oligo/base_composition.hpp"
#include "oligo/nearest_neighbour_sums.hpp"

namespace amplora::oligo {
namespace {

using detail::NnSet;
using detail::NnSums;

float NearestNeighbourTm(const NnSet& set, std::string_view oligo, double concentration,
                         double salt) {
    NnSums sums(set);
    // Each step pairs letters i-1 and i, so an n-letter oligo adds n-1 steps. A single letter or
    // an empty oligo leaves only the initial sums.
    for (size_t i = 1; i < oligo.size(); ++i) {
        sums.Add(set.step[detail::StepIndex(oligo[i - 1], oligo[i])]);
    }
    return detail::NnTm(sums, std::log(concentration), detail::NnSaltTerm(salt));
}

// Mean of the Allawi-set and the Breslauer-set Tm, both sums gathered in one pass.
float UnifiedTm(std::string_view oligo, double primerConc, double salt) {
    NnSums allawi(detail::kAllawiSet);
    NnSums breslauer(detail::kUnifiedBreslauerSet);
    for (size_t i = 1; i < oligo.size(); ++i) {
        int index = detail::StepIndex(oligo[i - 1], oligo[i]);
        allawi.Add(detail::kAllawiSet.step[index]);
        breslauer.Add(detail::kUnifiedBreslauerSet.step[index]);
    }
    double saltTerm = detail::NnSaltTerm(salt);
    float allawiTm = detail::NnTm(allawi, std::log(primerConc), saltTerm);
    // The Breslauer half divides the concentration by kBreslauerConcentrationDivisor, as the
    // kBreslauer case does, while the Allawi half uses it undivided.
    float breslauerTm = detail::NnTm(
        breslauer, std::log(primerConc / detail::kBreslauerConcentrationDivisor), saltTerm);
    return detail::UnifiedMean(allawiTm, breslauerTm);
}

// The empirical formula: 0.41*CG% + 77.1 + 11.7*log10(salt) - 528/length.
float GcFormulaTm(std::string_view oligo, double salt) {
    // Guards the division by length below.
    if (oligo.empty()) return 0;
    BaseComposition comp(oligo);
    return static_cast<float>(0.41 * comp.CGPercent + 77.1 + 11.7 * std::log10(salt) -
                              528.0 / static_cast<double>(oligo.size()));
}

// The 2+4 rule; of the degenerate letters only w (a/t) and s (g/c) count.
float TwoFourTm(std::string_view oligo) {
    BaseComposition comp(oligo);
    return static_cast<float>(2 * (comp.a + comp.t + comp.w) + 4 * (comp.g + comp.c + comp.s));
}

}  // namespace

float MeltingTemperature(uint8_t model, std::string_view oligo, double primerConc, double kPlus,
                         double mgPlus) {
    double salt = SaltMolarity(kPlus, mgPlus);
    switch (model) {
        case kAllawi:
            return NearestNeighbourTm(detail::kAllawiSet, oligo, primerConc, salt);
        case kUnified:
            return UnifiedTm(oligo, primerConc, salt);
        case kBreslauer:
            return NearestNeighbourTm(detail::kBreslauerSet, oligo,
                                      primerConc / detail::kBreslauerConcentrationDivisor, salt);
        case kSugimoto:
            return NearestNeighbourTm(detail::kSugimotoSet, oligo, primerConc, salt);
        case kSantaLucia:
            return NearestNeighbourTm(detail::kSantaLuciaSet, oligo, primerConc, salt);
        case kTwoFour:
            return TwoFourTm(oligo);
        case kNnAndGc: {
            if (oligo.empty()) return 0;
            float nn = NearestNeighbourTm(detail::kAllawiSet, oligo, primerConc, salt);
            // The Allawi-set Tm and the GC-formula Tm are averaged in double, then rounded once to
            // float.
            return static_cast<float>((double{nn} + GcFormulaTm(oligo, salt)) / 2);
        }
        // Every code without its own case uses the GC formula, kGcFormula among them.
        default:
            return GcFormulaTm(oligo, salt);
    }
}

float MeltingTemperature(std::string_view oligo, const ReactionConditions& conditions) {
    return MeltingTemperature(conditions.NearestNeighbourModel, oligo,
                              conditions.PrimerConcentration, conditions.KClConcentration,
                              conditions.MgCl2Concentration);
}

float Tm10(std::string_view oligo, const ReactionConditions& conditions) {
    constexpr size_t kEndLength = 10;
    // Keeps the last ten characters; for example, a 14-letter oligo keeps positions 4..13.
    if (oligo.size() > kEndLength) oligo = oligo.substr(oligo.size() - kEndLength);
    return MeltingTemperature(oligo, conditions);
}

}  // namespace amplora::oligo
