#pragma once
#include <cmath>
#include <string_view>

#include "oligo/nearest_neighbour_sets.hpp"

namespace amplora::oligo::detail {

inline constexpr double kGasConstant = 1.9872;  // cal/(K*mol)
inline constexpr double kKelvin = 273.15;
// The Breslauer set takes the primer concentration divided by this.
inline constexpr double kBreslauerConcentrationDivisor = 1600;

// Enthalpy and entropy magnitudes of a duplex, each kept in single precision after every step.
struct NnSums {
    float dH;
    float dS;

    explicit NnSums(const NnSet& set)
        : dH(static_cast<float>(set.initial.dH)), dS(static_cast<float>(set.initial.dS)) {}

    void Add(const NnStep& step) {
        dH = static_cast<float>(dH + step.dH);
        dS = static_cast<float>(dS + step.dS);
    }
};

// The step table index of the dinucleotide first, second.
inline int StepIndex(char first, char second) {
    return kLetterClass[static_cast<unsigned char>(first)] * kLetterClasses +
           kLetterClass[static_cast<unsigned char>(second)];
}

// Tm = dH / (dS - R ln C') + saltTerm - 273.15, given ln C'.
inline float NnTm(const NnSums& sums, double logConcentration, double saltTerm) {
    return static_cast<float>(sums.dH / (sums.dS - kGasConstant * logConcentration) + saltTerm -
                              kKelvin);
}

// The salt term of the nearest-neighbour models: 16.6 log10(salt).
inline double NnSaltTerm(double salt) {
    return 16.6 * std::log10(salt);
}

// The Tm of the unified model from its Allawi-set and Breslauer-set values.
inline float UnifiedMean(float allawiTm, float breslauerTm) {
    return static_cast<float>((double{allawiTm} + breslauerTm) / 2);
}

}  // namespace amplora::oligo::detail
