#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "design/design_result.hpp"
#include "oligo/reaction_conditions.hpp"

namespace amplora::design {

// The values pairing reads once per run.
struct PairingRules {
    // "Synchronizing Primer's Quality Report": from the sixth combination of a sequence on,
    // a pair whose qualities differ by 31 or more is skipped unless both reach 80.
    bool qualitySynchron = false;
    // Base counts of the pair dimer test: 3'-end minimum (`lnAl`) and internal minimum
    // (the left side's "Amount Internal Bases in the Dimer:" value).
    int32_t nAl = 7;
    int32_t nb5 = 10;
    // The user's Tm model and buffer (product Tm).
    oligo::ReactionConditions conditions;
};

// A PCR product of two primers facing each other: first base (1-based) and length in bases.
struct Product {
    int32_t start = 0;
    int32_t length = 0;
};

// The product of a left and a right primer when they face inward (the direct one lies
// before the reverse one); nothing when they point away from each other or lie on one strand.
std::optional<Product> InwardProduct(const PrimerCandidate& left, const PrimerCandidate& right);

// Optimal annealing temperature in °C: 0.3 * min(Tm of the primers) + 0.7 * TmP - 11 for a
// standard product of melting temperature TmP, and 0.3 * min(Tm of the primers) + 40 for an
// inverse pair (no product Tm).
float StandardAnnealing(float leftTm, float rightTm, float productTm);
float InverseAnnealing(float leftTm, float rightTm);

// Pairs every left with every right candidate of `sequence` (left in the outer loop, both in
// list order) and fills `sequence.Combinations`, numbered from `firstNumber` on. A pair is
// kept when both primers are still listed, the limit of the sequence is not reached, they form
// no dimer, their qualities are balanced (with `qualitySynchron`), and they face inward with a
// product within the size range, or point away from each other in inverse PCR. Nothing is
// paired when the title turned the combinations off.
// `dna` is the sequence's DNA the primers were found in.
void PairPrimers(SequenceDesign& sequence, std::string_view dna, const PairingRules& rules,
                 int32_t firstNumber);

}  // namespace amplora::design
