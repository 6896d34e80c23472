#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "design/multiplex_conflicts.hpp"

namespace amplora::design {

// What a set of pairs for one tube must satisfy beyond having no dimer.
struct MultiplexSetRules {
    // "PCR product size control" (`mPCRbandSize`): all products differ by at least
    // `minSizeDiff` bases (`nbFilter`).
    bool sizeControl = true;
    int32_t minSizeDiff = 10;
    // Collecting stops once more than `limit` sets were found for one first pair, so at
    // most limit + 1 are kept.
    int32_t limit = 99;
};

// The sets found for one first pair: `NmPCR` and `SmPCR`.
struct MultiplexSetsFound {
    int32_t count = 0;
    // Each set as its pair numbers joined by "-", then "(", the product lengths separated
    // by blanks, and ");", e.g. "1-4-9(250 310 420);", one set after another.
    std::string text;
};

// The depth-first search for sets of one pair per group that begin with `firstPair` (a pair
// of group 1), taking the pairs of each group in order and pruning by the conflict table.
// `lengths[p - 1]` is the product length of pair p (`CombinationLength`).
MultiplexSetsFound SearchMultiplexSets(const PairConflictTable& conflicts,
                                       const MultiplexGroups& groups,
                                       std::span<const int32_t> lengths,
                                       const MultiplexSetRules& rules, int32_t firstPair);

// The set limit from the value of the "Maximum compatible primer pairs combination
// reported:" box: the value minus 1, rounded; 99 when that falls below 2 or above 1000.
int32_t MultiplexSetLimit(double boxValue);

}  // namespace amplora::design
