#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace amplora::testing {

// A reproducible DNA text of `length` bases (a, c, g, t) drawn from `seed`: the same text on
// every machine. With `maxRun` above 0 no base stands more than `maxRun` times in a row, which
// makes gene-like text for a design to work on.
std::string RandomDna(uint32_t seed, size_t length, size_t maxRun = 0);

}  // namespace amplora::testing
