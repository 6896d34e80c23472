#pragma once
#include <cstdint>
#include <string_view>

namespace amplora::oligo {

// The primer quality score of `oligo` (no fixed maximum; good 20-mers score about 100-140):
// 80 for oligos over 50 bases, 4 per base under 12; otherwise the triplet complexity plus
// bonuses for favourable end motifs, minus self-dimer penalties (a 3'-end self-dimer drops
// everything gathered before it), minus deviations of CG content and pyrimidine/purine ratio
// of the whole oligo and of its 3'-terminal 10 bases, plus Tm terms under the reference
// conditions. Computed in single precision; a result of 0 or less becomes 5; rounded half to
// even.
int32_t PrimerQuality(std::string_view oligo);

}  // namespace amplora::oligo
