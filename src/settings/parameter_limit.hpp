#pragma once
#include <limits>
#include <optional>

namespace amplora::settings {

// An open end of a range.
inline constexpr double kOpen = std::numeric_limits<double>::infinity();

// The least value above zero: the lowest end of a range that excludes zero.
inline constexpr double kAboveZero = std::numeric_limits<double>::denorm_min();

// The values one reader of a parameter accepts (both ends included) and what it puts in
// place of a value outside them: the fallback, or without one the value it had before. A
// reader that puts something else in place of a value above the range has `aboveHighest`.
struct Limit {
    double lowest = -kOpen;
    double highest = kOpen;
    std::optional<double> fallback{};
    std::optional<double> aboveHighest{};

    constexpr bool Accepts(double value) const { return value >= lowest && value <= highest; }
    // `value` when accepted, else `aboveHighest` for a value above the range, else the
    // fallback, else `before`.
    constexpr double Applied(double value, double before) const {
        if (Accepts(value)) return value;
        if (value > highest && aboveHighest) return *aboveHighest;
        return fallback.value_or(before);
    }
};

}  // namespace amplora::settings
