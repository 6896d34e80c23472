#pragma once
#include <string_view>

#include "oligo/reaction_conditions.hpp"

namespace amplora::oligo {

// Melting temperature (°C, 0..90) of an imperfect duplex drawn as a pictogram: `top` 5'->3',
// `bottom` 3'->5' under it, blanks where a strand has no base, and `pairLine` with "|" in the
// paired columns; all three share column numbers (callers prefix the strands with two
// characters). The paired region runs from the column before the first "|" that starts a
// window of six columns with at most two blanks to the last "|" that ends such a window; its
// steps are summed from the table of Watson-Crick, dangling-end and single-mismatch steps
// (SantaLucia & Hicks 2004 collect them); steps not in the table add nothing. Returns 0 when
// both strands are shorter than 7 characters or no acceptable region exists.
float DuplexTm(std::string_view top, std::string_view bottom, std::string_view pairLine,
               const ReactionConditions& conditions);

}  // namespace amplora::oligo
