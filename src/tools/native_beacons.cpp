/*
 * Finds native molecular beacon candidates on both strands. Hairpin-forming inverted repeats
 * become loop candidates, which are filtered against the beacon primers and, optionally, against
 * duplication on the prepared strand. Each survivor is wrapped in the stem and its reverse
 * complement. It is kept when its Tm exceeds the target and the beacon forms fewer than three
 * self-dimers. Quality is the rounded sum of the Tm and the triplet complexity.
 */
#include <cctype>

#include "oligo/dimer_search.hpp"
#include "oligo/duplex_tm.hpp"
#include "oligo/melting_temperature.hpp"
#include "oligo/triplet_complexity.hpp"
#include "report/number_format.hpp"
#include "seq/alphabet.hpp"
#include "tools/beacon_context.hpp"
#include "tools/inverted_repeats.hpp"

namespace amplora::tools {
namespace {

// The hairpin search: seed 5, stretches of at least 6 bases, 80 %, within 55 bases.
constexpr int32_t kSeedLength = 5;
constexpr int32_t kStretchLength = 6;
constexpr double kSimilarity = 80;
constexpr int32_t kMaxDistance = 55;
constexpr int32_t kMinDistance = 11;

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::vector<NativeBeacon> NativeBeacons(int32_t number, BeaconStrands& strands,
                                        const BeaconParameters& p,
                                        const oligo::ReactionConditions& conditions) {
    const oligo::ReactionConditions reference = BeaconConditions(conditions);
    const float minTm = p.TmBeacon - 0.1f;  // the panel keeps TmBeacon within 30..85
    // A stem longer than three letters is replaced by "cgc". stemEnd is its reverse complement, so
    // the two arms pair.
    const std::string stem = p.BeconStem.size() > 3 ? "cgc" : p.BeconStem;
    const std::string stemEnd = seq::StrandConvert(stem, seq::kAntiReverse);
    std::vector<NativeBeacon> natives;
    for (int strand = 0; strand < 2; ++strand) {
        const std::string& text = strands.Strand(strand);
        for (const SitePair& pair :
             InvertedRepeatSearch(text, kSeedLength, kStretchLength, kMaxDistance, kSimilarity)) {
            // d runs from the stretch's start to the reverse copy's last base, and the candidate
            // is the d + 1 bases between them inclusive. With d kept within 11..54, a candidate
            // holds 12..55 bases.
            const int32_t d = pair.second - pair.first;
            if (d < kMinDistance || d >= kMaxDistance) continue;
            const std::string candidate =
                text.substr(static_cast<size_t>(pair.first - 1), static_cast<size_t>(d + 1));
            if (!FreeOfPrimerDimers(candidate, p.BeaconPrimers, 75, 7, 10)) continue;
            const int32_t length = static_cast<int32_t>(candidate.size());
            if (p.BeaconCheckDuplication &&
                AlignmentCount(candidate, strands.Prepared(strand), length - 3, 75) > 1) {
                continue;
            }
            const std::string beacon = stem + candidate + stemEnd;
            NativeBeacon found;
            found.tm = oligo::MeltingTemperature(beacon, reference);
            // minTm sits 0.1 below TmBeacon, so a Tm equal to the target still passes.
            if (found.tm <= minTm) continue;
            if (oligo::FindDimers(beacon, beacon, 75, 7, 10).count >= 3) continue;
            found.quality = static_cast<int32_t>(
                report::RoundHalfEven(found.tm + oligo::TripletComplexity(beacon)));
            found.name = StretchName(number, strand, pair.first, pair.second, strands.Length());
            // The reported sequence shows the stem arms in upper case. The Tm and dimer tests used
            // beacon, with the arms as given.
            found.sequence = Upper(stem) + candidate + Upper(stemEnd);
            if (p.BeconDimer) {
                found.pictogram = SelfDimerPictogram(beacon, 75, 7, 10);
                found.pictogramTm = oligo::DuplexTm(found.pictogram[0], found.pictogram[2],
                                                    found.pictogram[1], reference);
            }
            natives.push_back(std::move(found));
        }
    }
    return natives;
}

}  // namespace amplora::tools
