#pragma once
#include <cstdint>

namespace amplora::base {

// The most worker threads a run may ask for: four times the machine's cores. More only cost
// memory and start-up time.
int32_t MaxWorkers();

}  // namespace amplora::base
