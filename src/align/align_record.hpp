#pragma once
#include <cstdint>
#include <string>

namespace amplora::align {

// One gapped local alignment returned by the engine. Side 1 is the longer of the two texts
// (the first argument when both have the same length).
struct AlignRecord {
    int32_t Length = 0;       // columns of the alignment: the length of `Seq1`
    int32_t Start1 = 0;       // 1-based position in side 1 of the first column
    int32_t Start2 = 0;       // 1-based position in side 2 of the first column
    std::string Seq1;         // side 1 letters, "-" where side 2 has letters this row lacks
    std::string Seq2;         // side 2 letters, same rule
    std::string Match;        // one character per column: "|", ":" or a blank
    float Similarity = 0.0f;  // 0 to 1 (printed multiplied by 100 as a percent)
};

}  // namespace amplora::align
