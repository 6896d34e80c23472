#pragma once
#include <cstdint>
#include <string_view>

#include "oligo/reaction_conditions.hpp"

namespace amplora::oligo {

// The number of Tm models: codes 0..kModelCount-1 each have their own option button.
inline constexpr int kModelCount = kNnAndGc + 1;

// Melting temperature of `oligo` (lower-case text) in °C under Tm model `model` (TmModel code;
// 8..255 count as kGcFormula). primerConc is the nanomolar value times 1e-8, kPlus and mgPlus
// are molar. Nearest-neighbour sums are kept in single precision after every step:
//   Tm = dH / (dS - R ln C') + 16.6 log10(salt) - 273.15, R = 1.9872, C' = primerConc
//   (primerConc / 1600 for the Breslauer set), salt = kPlus + mgPlus (0.0515 below 0.002).
// Upper-case letters, u, degenerate letters and other characters take each set's row for any
// other text. An empty oligo gives 0 under kGcFormula and kNnAndGc (it has no length to divide
// by). Single pass, no allocation.
float MeltingTemperature(uint8_t model, std::string_view oligo, double primerConc, double kPlus,
                         double mgPlus);

// MeltingTemperature under the model and concentrations of `conditions`.
float MeltingTemperature(std::string_view oligo, const ReactionConditions& conditions);

// "Tm10": the melting temperature of the 3'-terminal 10 bases (the whole oligo when shorter).
float Tm10(std::string_view oligo, const ReactionConditions& conditions);

}  // namespace amplora::oligo
