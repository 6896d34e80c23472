/*
 * Scores how varied a sequence is by the trinucleotides it contains. A fixed list of the 64
 * triplets is turned at compile time into entries carrying their distinct-base weights, which
 * TripletTable hands out in list order. The same entries also fill a weight array indexed by
 * triplet code, which TripletComplexity uses to add up the weights of the distinct triplets it
 * finds.
 */
#include "oligo/triplet_complexity.hpp"

#include <bit>

#include "seq/base_code.hpp"

namespace amplora::oligo {
namespace {

constexpr int32_t DistinctBases(std::string_view triplet) {
    int32_t count = 1;
    if (triplet[1] != triplet[0]) ++count;
    if (triplet[2] != triplet[0] && triplet[2] != triplet[1]) ++count;
    return count;
}

constexpr std::array<std::string_view, 64> kTriplets = {
    "ata", "att", "atc", "atg", "aca", "acc", "acg", "aga", "agt", "agc", "agg", "aaa", "aat",
    "aac", "aag", "tta", "ttt", "ttc", "ttg", "tca", "tct", "tcc", "tcg", "tga", "tgt", "tgc",
    "tgg", "taa", "tat", "tac", "tag", "cta", "ctt", "ctc", "ctg", "cca", "cct", "ccc", "ccg",
    "cga", "cgt", "cgc", "cgg", "caa", "cat", "cac", "cag", "gta", "gtt", "gtc", "gtg", "gca",
    "gct", "gcc", "gcg", "gga", "ggt", "ggc", "ggg", "gaa", "gat", "gac", "gag", "act"};

constexpr std::array<TripletEntry, 64> MakeTable() {
    std::array<TripletEntry, 64> table{};
    for (size_t i = 0; i < kTriplets.size(); ++i) {
        table[i] = {kTriplets[i], DistinctBases(kTriplets[i])};
    }
    return table;
}

constexpr auto kTable = MakeTable();

constexpr int TripletCode(std::string_view triplet) {
    return seq::BaseCode(triplet[0]) * 16 + seq::BaseCode(triplet[1]) * 4 +
           seq::BaseCode(triplet[2]);
}

// The weight of each triplet code, checked to cover all 64 codes once.
constexpr std::array<int32_t, 64> MakeWeights() {
    std::array<int32_t, 64> weights{};
    for (const auto& entry : kTable) {
        int code = TripletCode(entry.triplet);
        // Every weight is at least 1, so a nonzero slot means a triplet listed twice; throwing
        // during constant evaluation stops the build.
        if (weights[code] != 0) throw "triplet listed twice";
        weights[code] = entry.weight;
    }
    return weights;
}

constexpr auto kWeights = MakeWeights();

}  // namespace

const std::array<TripletEntry, 64>& TripletTable() {
    return kTable;
}

int32_t TripletComplexity(std::string_view text) {
    uint64_t seen = 0;
    for (size_t i = 2; i < text.size(); ++i) {
        int x = seq::BaseCode(text[i - 2]);
        int y = seq::BaseCode(text[i - 1]);
        int z = seq::BaseCode(text[i]);
        // A negative code from any of the three letters makes the OR negative, so windows touching
        // other characters set no bit; texts under three letters give 0.
        if ((x | y | z) >= 0) seen |= uint64_t{1} << (x * 16 + y * 4 + z);
    }
    int32_t sum = 0;
    // Clearing the lowest set bit visits each seen triplet once; "aaac" sets aaa and aac, giving 1
    // + 2 = 3.
    for (; seen != 0; seen &= seen - 1) sum += kWeights[std::countr_zero(seen)];
    return sum;
}

}  // namespace amplora::oligo
