#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "oligo/reaction_conditions.hpp"

namespace amplora::tools {

// The dimer boxes of the "Primer Test" panel (whole numbers).
struct TwoOligoParameters {
    int32_t OligosSimilar = 80;   // dimer similarity, percent
    int32_t Oligos3End = 7;       // least complementary bases at a 3' end
    int32_t OligosInternal = 10;  // least complementary internal bases
};

// The output labels of the "Primer Test" panel; an empty text is a cleared label.
struct TwoOligoOutputs {
    std::string T1;      // summary of oligo 1: length, Tm, Tm10, CG%, MW, quality, dimers
    std::string T2;      // summary of oligo 2
    std::string lolig1;  // pictogram top line (at most 140 characters)
    std::string Lchane;  // pictogram pair line
    std::string lolig2;  // pictogram bottom line
    std::string Ta1;     // "Optimal PCR Annealing Ta=" low "..." high
};

// The two-oligo check, rerun on every edit of the panel: each oligo text is lower-cased and
// cleaned to nucleotide letters; each oligo gets quality, Tm and Tm10 from 7 bases, oligo 1
// a self test from 5 bases and oligo 2 from 7; the two are tested against each other when both have
// 7 bases; the annealing range follows from the lower Tm (Tm values under `conditions`).
TwoOligoOutputs CheckTwoOligos(std::string_view oligo1, std::string_view oligo2,
                               const TwoOligoParameters& parameters,
                               const oligo::ReactionConditions& conditions);

}  // namespace amplora::tools
