#pragma once
#include <cstdint>
#include <string>

namespace amplora::design {

// One primer found for one side of one sequence, written 5'->3' as it will be ordered.
// Temperatures in degrees Celsius, `MW` in daltons, positions 1-based in the sequence's DNA.
struct PrimerCandidate {
    // Empty after the search; the report names the primer.
    std::string Name;
    // Primer text 5'->3', lower case. Cleared when group-specific selection drops the primer.
    std::string Sequence;
    // Melting temperature of the whole primer with the user's model and buffer.
    float Tm = 0;
    // Melting temperature of the 3'-terminal 10 bases with the user's model and buffer.
    float Tm10 = 0;
    // Position of `Sequence` in the DNA (if `Direct`) or of its reverse complement (if not).
    int32_t Position = 0;
    // CG content in percent.
    float CG = 0;
    // Molecular weight in daltons.
    float MW = 0;
    // Primer quality score (higher is better).
    int32_t Quality = 0;
    // True when `Sequence` occurs as written in the DNA; false when its reverse complement does.
    bool Direct = true;
    // 1-based index of the sequence in the sequence table.
    int32_t SequenceIndex = 0;
    // Group-specific mode only: "*" when the primer binds every sequence, otherwise "_" + the
    // indices of the sequences it does not bind, each followed by "_". Empty in other modes.
    std::string GroupMarker;

    // Index of the primer's last base in the DNA (Position + length - 1).
    int32_t EndPosition() const { return Position + static_cast<int32_t>(Sequence.size()) - 1; }
};

}  // namespace amplora::design
