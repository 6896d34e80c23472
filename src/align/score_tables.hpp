#pragma once
#include <cstdint>

namespace amplora::align {

// Similarity of two nucleotide letters of the degenerate code, 0 to 1: 1.0 for equal letters
// of the code, partial values for letters sharing bases (a/g 0.5, n/b 0.75, ...). Every other
// pair, and every character code outside 0..122 (negative `char` included), gives 0.
float BaseSimilarity(char a, char b);

// The BLOSUM62 score of two lower-case amino-acid letters; "b" scores as "d", "z" as "e", "x"
// scores -1 against every amino-acid letter and itself; every other pair, and every code
// outside 0..122, gives 0.
int16_t ProteinScore(char a, char b);

namespace detail {

// The tables themselves, row code * kTableCodes + column code, for loops that look up many
// pairs; callers check that both codes are below kTableCodes.
constexpr int kTableCodes = 123;
const float* BaseSimilarityTable();
const int16_t* ProteinScoreTable();

}  // namespace detail

}  // namespace amplora::align
