#pragma once

namespace amplora::oligo {

// The optimal PCR annealing temperatures (°C) for a primer of melting temperature `tm`.
struct AnnealingTemperatures {
    float lower;
    float upper;
};

// lower = 0.3*tm + 42, upper = 0.3*tm + 47 (°C); after Rychlik, Spencer & Rhoads (1990),
// Nucleic Acids Res. 18:6409.
inline AnnealingTemperatures AnnealingRange(float tm) {
    return {static_cast<float>(0.3 * tm + 42), static_cast<float>(0.3 * tm + 47)};
}

}  // namespace amplora::oligo
