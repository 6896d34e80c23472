#pragma once
#include <cstdint>

#include "settings/candidate_order.hpp"
#include "settings/parameter_limit.hpp"

namespace amplora::settings {

// One per-side design parameter (the l/r twins of the settings record): its starting value
// and how each place that reads it treats a value out of range. The places differ on
// purpose, so each has its own column:
// - window: OK of the options window (the maximal length: every change of its box);
// - file: a key of the settings file `ampl.ini` (and `amplora design --set`);
// - leftTag, rightTag: an option tag in a sequence title; a value outside is ignored, and
//   where a fallback is given the value after the tags is corrected to it;
// - scan: the candidate scan's own correction before it runs.
template <typename T>
struct SideParameterRule {
    T byDefault{};
    Limit window{};
    Limit file{};
    Limit leftTag{};
    Limit rightTag{};
    Limit scan{};
};

// The option tags of temperatures and CG%.
inline constexpr Limit kTagDegrees = {6, 80};

// clang-format off
inline constexpr SideParameterRule<int32_t> kMinPrimerLength = {
    .byDefault = 20, .window = {12, kOpen, 20}, .file = {7, 500, 21},
    .leftTag = {12, kOpen, 15}, .rightTag = {12, kOpen, 15}, .scan = {15, kOpen, 18}};
inline constexpr SideParameterRule<int32_t> kMaxPrimerLength = {
    .byDefault = 23, .window = {10, kOpen, 30}, .file = {10, 500, 30}};
inline constexpr SideParameterRule<float> kMinTm = {
    .byDefault = 55, .window = {20, kOpen, 56}, .file = {20, 75, 55},
    .leftTag = kTagDegrees, .rightTag = kTagDegrees, .scan = {15, kOpen, 35}};
inline constexpr SideParameterRule<float> kMaxTm = {
    .byDefault = 70, .window = {40, kOpen, 75}, .file = {20, 75, 75},
    .leftTag = kTagDegrees, .rightTag = kTagDegrees};
// Tm of the 3'-terminal 10 bases.
inline constexpr SideParameterRule<float> kMinTm10 = {
    .byDefault = 34, .window = {10, 47, 35}, .file = {10, 47, 36},
    .leftTag = kTagDegrees, .rightTag = kTagDegrees, .scan = {10, kOpen, 15}};
inline constexpr SideParameterRule<float> kMaxTm10 = {
    .byDefault = 48, .window = {10, 50, 45}, .file = {10, 50, 47},
    .leftTag = kTagDegrees, .rightTag = kTagDegrees};
inline constexpr SideParameterRule<float> kMinCG = {
    .byDefault = 45, .window = {10, kOpen, 45}, .file = {10, 65, 45},
    .leftTag = kTagDegrees, .rightTag = kTagDegrees, .scan = {10, kOpen, 15}};
inline constexpr SideParameterRule<float> kMaxCG = {
    .byDefault = 65, .window = {10, kOpen, 70}, .file = {10, 75, 65},
    .leftTag = kTagDegrees, .rightTag = kTagDegrees};
// The file's value is rounded to a whole number first.
inline constexpr SideParameterRule<int32_t> kMinQuality = {
    .byDefault = 70, .window = {0, 100, 50}, .file = {0, 100, 70},
    .leftTag = {1, 129}, .rightTag = {1, 100}};
// Set by option buttons, not a box; the file holds its number.
inline constexpr SideParameterRule<CandidateOrder> kSortType = {
    .byDefault = CandidateOrder::Position,
    .file = {static_cast<double>(CandidateOrder::Quality),
             static_cast<double>(CandidateOrder::Tm10)}};
// Least paired bases of a dimer at a 3' end, and of an internal dimer.
inline constexpr SideParameterRule<int32_t> kDimerEnd3Bases = {
    .byDefault = 7, .window = {3, kOpen, 7}, .file = {5, 20}};
inline constexpr SideParameterRule<int32_t> kDimerInternalBases = {
    .byDefault = 10, .window = {7, kOpen, 10}, .file = {5, 20}};
// clang-format on

}  // namespace amplora::settings
