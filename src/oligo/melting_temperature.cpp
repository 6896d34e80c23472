#include "oligo/melting_temperature.hpp"

#include <cmath>

#include "oligo/base_composition.hpp"
#include "oligo/nearest_neighbour_sets.hpp"

namespace amplora::oligo {
namespace {

using detail::NnSet;

constexpr double kGasConstant = 1.9872;  // cal/(K*mol)
constexpr double kKelvin = 273.15;
constexpr double kBreslauerConcentrationDivisor = 1600;

// Enthalpy and entropy magnitudes of a duplex, each kept in single precision after every step.
struct NnSums {
    float dH;
    float dS;

    explicit NnSums(const NnSet& set)
        : dH(static_cast<float>(set.initial.dH)), dS(static_cast<float>(set.initial.dS)) {}

    void Add(const detail::NnStep& step) {
        dH = static_cast<float>(dH + step.dH);
        dS = static_cast<float>(dS + step.dS);
    }
};

int StepIndex(char first, char second) {
    return detail::kLetterClass[static_cast<unsigned char>(first)] * detail::kLetterClasses +
           detail::kLetterClass[static_cast<unsigned char>(second)];
}

float NnTm(const NnSums& sums, double concentration, double saltTerm) {
    return static_cast<float>(sums.dH / (sums.dS - kGasConstant * std::log(concentration)) +
                              saltTerm - kKelvin);
}

NnSums SumSteps(const NnSet& set, std::string_view oligo) {
    NnSums sums(set);
    for (size_t i = 1; i < oligo.size(); ++i) sums.Add(set.step[StepIndex(oligo[i - 1], oligo[i])]);
    return sums;
}

float NearestNeighbourTm(const NnSet& set, std::string_view oligo, double concentration,
                         double salt) {
    return NnTm(SumSteps(set, oligo), concentration, 16.6 * std::log10(salt));
}

// Mean of the Allawi-set and the Breslauer-set Tm, both sums gathered in one pass.
float UnifiedTm(std::string_view oligo, double primerConc, double salt) {
    NnSums allawi(detail::kAllawiSet);
    NnSums breslauer(detail::kUnifiedBreslauerSet);
    for (size_t i = 1; i < oligo.size(); ++i) {
        int index = StepIndex(oligo[i - 1], oligo[i]);
        allawi.Add(detail::kAllawiSet.step[index]);
        breslauer.Add(detail::kUnifiedBreslauerSet.step[index]);
    }
    double saltTerm = 16.6 * std::log10(salt);
    float allawiTm = NnTm(allawi, primerConc, saltTerm);
    float breslauerTm = NnTm(breslauer, primerConc / kBreslauerConcentrationDivisor, saltTerm);
    return static_cast<float>((double{allawiTm} + breslauerTm) / 2);
}

// The empirical formula: 0.41*CG% + 77.1 + 11.7*log10(salt) - 528/length.
float GcFormulaTm(std::string_view oligo, double salt) {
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
                                      primerConc / kBreslauerConcentrationDivisor, salt);
        case kSugimoto:
            return NearestNeighbourTm(detail::kSugimotoSet, oligo, primerConc, salt);
        case kSantaLucia:
            return NearestNeighbourTm(detail::kSantaLuciaSet, oligo, primerConc, salt);
        case kTwoFour:
            return TwoFourTm(oligo);
        case kNnAndGc: {
            if (oligo.empty()) return 0;
            float nn = NearestNeighbourTm(detail::kAllawiSet, oligo, primerConc, salt);
            return static_cast<float>((double{nn} + GcFormulaTm(oligo, salt)) / 2);
        }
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
    if (oligo.size() > kEndLength) oligo = oligo.substr(oligo.size() - kEndLength);
    return MeltingTemperature(oligo, conditions);
}

}  // namespace amplora::oligo
