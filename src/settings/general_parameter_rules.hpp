#pragma once
#include <cstdint>

#include "oligo/reaction_conditions.hpp"
#include "settings/parameter_limit.hpp"

namespace amplora::settings {

// One general design parameter (one value for both sides): its starting value and how each
// place that reads it treats a value out of range, one column per place:
// - window: the options window (the similarity, mismatch and report-limit boxes on every
//   change, after the similarity's sign is dropped; the concentration boxes on OK, after
//   their sign is dropped);
// - file: a key of the settings file `ampl.ini` (and `amplora design --set`); a value outside
//   without a fallback leaves the setting as it was;
// - tag: an option tag in a sequence title; a value outside is ignored.
template <typename T>
struct GeneralParameterRule {
    T byDefault{};
    Limit window{};
    Limit file{};
    Limit tag{};
};

// The report limit of "Show All Possible Primers" and "... Combinations", and what a typed
// limit above 100000 becomes.
inline constexpr int32_t kShowAllLimit = 1000;

// The "-all" tags: the candidates kept, and the least number of combinations reported.
inline constexpr int32_t kWholeSequencePrimers = 500;
inline constexpr int32_t kWholeSequenceCombinations = 50;

// clang-format off
// "SynchronizingParameters": 1 keeps the left and right parameters equal (a check box).
inline constexpr GeneralParameterRule<int32_t> kSynchronicPrimer = {
    .byDefault = 1, .file = {0, 1}};
// Mismatches allowed in the last 7 bases at the 3' end.
inline constexpr GeneralParameterRule<int32_t> kMismatch5 = {
    .byDefault = 2, .window = {-kOpen, 5, 2}, .file = {1, 2}};
// Similarity of a repetition, percent; the file's value is rounded to a whole number first.
inline constexpr GeneralParameterRule<float> kProcentSimilar = {
    .byDefault = 80, .window = {40, 100, 85, 100}, .file = {31, 100}};
// The numbers of primers and of primer combinations reported.
inline constexpr GeneralParameterRule<int32_t> kLimitPrimers = {
    .byDefault = 30, .window = {0, 100000, 30, kShowAllLimit}, .file = {2, 50000},
    .tag = {1, 999}};
inline constexpr GeneralParameterRule<int32_t> kLimitCPrimers = {
    .byDefault = 50, .window = {0, 100000, 50, kShowAllLimit}, .file = {2, 50000}};
// The concentration boxes of the "Melting Temperature" tab: primer in nM, salts in M.
inline constexpr GeneralParameterRule<double> kPrimerConcentration = {
    .byDefault = 200, .window = {kAboveZero, 2000, 200}, .file = {kAboveZero, 1000, 200}};
inline constexpr GeneralParameterRule<double> kKClConcentration = {
    .byDefault = 0.05, .window = {kAboveZero, 1, 0.05}, .file = {0, 1, 0.05}};
inline constexpr GeneralParameterRule<double> kMgCl2Concentration = {
    .byDefault = 0.0015, .window = {kAboveZero, 1, 0.0015}, .file = {0, 1, 0.0015}};
// (NH4)2SO4: no file key; [K+] counts it twice.
inline constexpr GeneralParameterRule<double> kNH4Concentration = {
    .byDefault = 0, .window = {0, 1, 0}};
// The Tm model code; the file's line is skipped when the code does not fit a byte, and
// `amplora tm --model` takes the same codes.
inline constexpr GeneralParameterRule<int32_t> kNearestNeighbourModel = {
    .byDefault = oligo::kAllawi, .file = {0, 255}};
// clang-format on

// The reaction conditions in force start as the boxes and the model buttons do.
static_assert(kNearestNeighbourModel.byDefault ==
              oligo::ReactionConditions{}.NearestNeighbourModel);
static_assert(kKClConcentration.byDefault == oligo::ReactionConditions{}.KClConcentration);
static_assert(kMgCl2Concentration.byDefault == oligo::ReactionConditions{}.MgCl2Concentration);

}  // namespace amplora::settings
