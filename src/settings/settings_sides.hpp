#pragma once
#include <cstdint>

#include "settings/settings.hpp"

namespace amplora::settings {

// One side's parameters of a Settings record without their l/r prefix, so that code common to
// both sides (synchronising, the settings file, the tag writer) is written once.
struct SideParameters {
    int32_t minprimerlen = 0;
    int32_t maxprimerlen = 0;
    float minTm = 0, maxTm = 0;      // °C
    float minTm10 = 0, maxTm10 = 0;  // °C
    float minCG = 0, maxCG = 0;      // percent
    int32_t minQuality = 0;
    CandidateOrder SortType = kSortType.byDefault;
    int16_t DimerTest = 0;
    int16_t SelfDetect = 0;
    int16_t CopyTest = 0;
    int32_t nAl = 0;
    int32_t nb5 = 0;
    bool PrimerReport = false;
    bool Overlapping = false;
    bool lowComplex = false;
};

// The parameters of `side`.
SideParameters GetSide(const Settings& settings, Side side);

// Replaces the parameters of `side`.
void SetSide(Settings& settings, Side side, const SideParameters& values);

// The other side.
constexpr Side Twin(Side side) {
    return side == Side::Left ? Side::Right : Side::Left;
}

// Sets one parameter of `side`; while `SynchronicPrimer` is 1 its twin gets the same value,
// as the options window copies a changed control to its twin.
template <typename T>
void SetSynchronised(Settings& settings, Side side, T SideParameters::*field, T value) {
    SideParameters values = GetSide(settings, side);
    values.*field = value;
    SetSide(settings, side, values);
    if (settings.SynchronicPrimer != 1) return;
    SideParameters twin = GetSide(settings, Twin(side));
    twin.*field = value;
    SetSide(settings, Twin(side), twin);
}

}  // namespace amplora::settings
