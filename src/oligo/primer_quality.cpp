#include "oligo/primer_quality.hpp"

#include <cmath>

#include "oligo/base_composition.hpp"
#include "oligo/dimer_search.hpp"
#include "oligo/melting_temperature.hpp"
#include "oligo/triplet_complexity.hpp"

namespace amplora::oligo {
namespace {

// End motifs, searched as substrings of these lists.
constexpr std::string_view kEnd5Pairs = "ac ag tg tc";
constexpr std::string_view kEnd3Pairs = "cc gg cg gc ac ag tg tc";
constexpr std::string_view kEnd3Triplets =
    "acc tcc agg tgg acg tcg agc tgc cac gac ctc gtc cag ctg gag gtg";
constexpr std::string_view kEnd3Triplets2 = "cct ggt cgt gct cca gga cga gca";

constexpr size_t kEndLength = 10;

bool Listed(std::string_view list, std::string_view motif) {
    return list.find(motif) != std::string_view::npos;
}

float MotifBonus(std::string_view oligo) {
    float bonus = 0;
    std::string_view last3 = oligo.substr(oligo.size() - 3);
    if (Listed(kEnd5Pairs, oligo.substr(0, 2))) bonus += 5;
    if (Listed(kEnd3Pairs, last3.substr(1))) bonus += 7;
    if (Listed(kEnd3Triplets, last3)) bonus += 7;
    if (Listed(kEnd3Triplets2, last3)) bonus += 5;
    return bonus;
}

// Deviation of a stretch from the wanted CG percent, a 1:1 pyrimidine/purine ratio and plain
// letters. The two deviations are single-precision; the constant 1.1 of the degenerate share
// stays a double, so the penalty is a double.
double CompositionPenalty(std::string_view text, float wantedCG) {
    BaseComposition comp(text);
    const float deviation =
        std::fabs(wantedCG - comp.CGPercent) + 10 * std::fabs(1 - comp.PyrPurRatio);
    return deviation + 1.1 * comp.DegenerateCount;
}

// Applies the self-dimer rule to `q`: a 3'-end dimer resets the score, every other dimer
// costs 20 points.
float SelfDimerScore(std::string_view oligo, float q) {
    DimerHits self = FindDimers(oligo, oligo, 85, 7, 10);
    for (int i = 0; i < self.count; ++i) {
        if (self.hit[i].Category == kEnd3Dimer) return 0;
        q -= 20;
    }
    return q;
}

}  // namespace

int32_t PrimerQuality(std::string_view oligo) {
    auto length = static_cast<int32_t>(oligo.size());
    if (length > 50) return 80;
    if (length < 12) return 4 * length;

    float q = static_cast<float>(TripletComplexity(oligo));
    q += MotifBonus(oligo);
    q = SelfDimerScore(oligo, q) + 40;
    std::string_view end3 = oligo.substr(oligo.size() - kEndLength);
    std::string_view end5 = oligo.substr(0, kEndLength);
    q = static_cast<float>(q - CompositionPenalty(oligo, 60));
    q = static_cast<float>(q - CompositionPenalty(end3, 70));
    q = q + MeltingTemperature(oligo, ReferenceConditions(kSugimoto)) - 60;
    q = q + MeltingTemperature(end3, ReferenceConditions(kAllawi)) - 20;
    q = q + MeltingTemperature(end5, ReferenceConditions(kAllawi)) - 30;
    if (q <= 0) q = 5;
    return static_cast<int32_t>(std::nearbyint(q));
}

}  // namespace amplora::oligo
