#pragma once
#include <string_view>

namespace amplora::app {

// The built-in example: one FASTA record, the title line ">seq1 -op=false -ccm=wss< " and a
// 1416-base gene-like DNA sequence on one line (420 a, 391 t, 340 c, 265 g), CR LF line ends.
std::string_view ExampleSequence();

}  // namespace amplora::app
