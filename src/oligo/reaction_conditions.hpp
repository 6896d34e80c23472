#pragma once
#include <cstdint>

namespace amplora::oligo {

// Tm model codes (`NearestNeighbourModel`); codes 8..255 are computed as kGcFormula.
enum TmModel : uint8_t {
    kAllawi = 0,      // nearest neighbour, Allawi & SantaLucia (1997) set
    kUnified = 1,     // mean of the Allawi and the Breslauer nearest-neighbour Tm
    kBreslauer = 2,   // nearest neighbour, Breslauer et al. (1986) set
    kSugimoto = 3,    // nearest neighbour, Sugimoto et al. (1996) set
    kSantaLucia = 4,  // nearest neighbour, SantaLucia et al. (1996) set
    kGcFormula = 5,   // 77.1 + 11.7*log10[salt] + 0.41*CG% - 528/length
    kTwoFour = 6,     // the 2+4 rule (Wallace): 2*(A+T) + 4*(G+C)
    kNnAndGc = 7,     // mean of the kAllawi and the kGcFormula Tm
};

// The reaction conditions every Tm calculation uses: the Tm model and the concentrations as
// applied by the options window's OK. Defaults are the reference conditions.
struct ReactionConditions {
    uint8_t NearestNeighbourModel = kAllawi;
    // Primer concentration as passed to the Tm formulas: the nanomolar box value times 1e-8
    // (200 nM gives 2e-6).
    double PrimerConcentration = 2e-6;
    // [K+] in mol/l: the KCl concentration plus twice the (NH4)2SO4 concentration.
    double KClConcentration = 0.05;
    // [Mg2+] in mol/l.
    double MgCl2Concentration = 0.0015;
};

// The fixed reference conditions (primer 200 nM, [K+] 0.05 M, [Mg2+] 0.0015 M) with `model`,
// used where the user's buffer must not change a result (quality score, candidate 10-mers).
constexpr ReactionConditions ReferenceConditions(uint8_t model = kAllawi) {
    return ReactionConditions{model, 2e-6, 0.05, 0.0015};
}

// The salt molarity of the Tm formulas: [K+] + [Mg2+], or 0.0515 when that is below 0.002.
constexpr double SaltMolarity(double kPlus, double mgPlus) {
    double salt = kPlus + mgPlus;
    return salt < 0.002 ? 0.0515 : salt;
}

}  // namespace amplora::oligo
