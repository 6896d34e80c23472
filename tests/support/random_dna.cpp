/*
 * Builds reproducible DNA from a fixed-seed mt19937, whose output sequence the C++ standard fixes.
 * It can reject any base that would make a run longer than maxRun.
 */
#include "support/random_dna.hpp"

#include <algorithm>
#include <random>

namespace amplora::testing {

std::string RandomDna(uint32_t seed, size_t length, size_t maxRun) {
    std::mt19937 random(seed);
    static constexpr char kBases[] = {'a', 'c', 'g', 't'};
    std::string dna;
    dna.reserve(length);
    while (dna.size() < length) {
        const char base = kBases[random() % 4];
        const bool runTooLong = maxRun > 0 && dna.size() >= maxRun &&
                                std::all_of(dna.end() - static_cast<std::ptrdiff_t>(maxRun),
                                            dna.end(), [&](char b) { return b == base; });
        // A rejected base adds nothing and another is drawn, so with maxRun 1 no two neighbouring
        // bases match.
        if (!runTooLong) dna += base;
    }
    return dna;
}

}  // namespace amplora::testing
