#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace amplora::oligo {

// One trinucleotide of the triplet table and its weight: the number of distinct bases in it
// (1 for aaa, 2 for aac, 3 for acg).
struct TripletEntry {
    std::string_view triplet;
    int32_t weight;
};

// The 64 trinucleotides of a c g t in the program's fixed order; entry i (1..64) is element
// i - 1. Callers that walk the table by index rely on this order.
const std::array<TripletEntry, 64>& TripletTable();

// The sequence complexity of `text`: the sum of the weights of the distinct trinucleotides
// that occur in it (each counted once however often it occurs). Stretches holding a letter
// other than a c g t add nothing.
int32_t TripletComplexity(std::string_view text);

}  // namespace amplora::oligo
