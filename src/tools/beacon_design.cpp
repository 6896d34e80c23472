/*
 * Designs molecular beacons for each record of a sequence table. RunBeaconDesign first corrects
 * the panel values with Correct, which also yields the minimal probe Tm. It then builds the two
 * strands of each record and hands each strand's region to a ProbeDesigner. The designer slides a
 * window of BeconLength bases along the region and screens each window with AcceptProbe. When a
 * window passes, CloseWithStem tries the panel stem and then the 15 listed stems until one beacon
 * passes. The designer keeps references to the strands and the parameters, so both must outlive
 * it.
 */
#include "tools/beacon_design.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/format.h>

#include "align/score_tables.hpp"
#include "oligo/base_composition.hpp"
#include "oligo/dimer_search.hpp"
#include "oligo/melting_temperature.hpp"
#include "oligo/triplet_complexity.hpp"
#include "report/number_format.hpp"
#include "seq/alphabet.hpp"
#include "seq/base_code.hpp"
#include "tools/beacon_context.hpp"

namespace amplora::tools {
namespace {

// The fallback stems, tried in this order after the panel's own stem; together with the panel stem
// they make the 16 candidates.
constexpr std::array<const char*, 15> kStems = {
    "cgctcg", "cgctgc", "cgcagc", "cgcagc", "cgccag", "cgccag", "cgcctg", "cgcctg",
    "cgctcg", "cgctgc", "cgcacg", "cgcacg", "cgccag", "cgccag", "cgcctg",
};
// Positions skipped past a low-complexity window on top of the usual step of one, so the next
// window starts 11 bases later.
constexpr int32_t kSkipAfterLowComplexity = 10;

std::string FormatValue(float value) {
    return fmt::format("{:g}", value);
}

// The count of distinct trinucleotides of a c g t in `text`.
int32_t DistinctTriplets(std::string_view text) {
    // One flag per trinucleotide code 0..63 (three base codes 0..3 read in base 4), so a repeated
    // triplet is counted once; a triplet holding any base whose code is negative is ignored.
    std::array<bool, 64> seen{};
    int32_t count = 0;
    for (size_t i = 0; i + 3 <= text.size(); ++i) {
        int code = 0;
        bool plain = true;
        for (size_t k = i; k < i + 3 && plain; ++k) {
            const int8_t base = seq::BaseCode(text[k]);
            plain = base >= 0;
            code = code * 4 + base;
        }
        if (plain && !seen[static_cast<size_t>(code)]) {
            seen[static_cast<size_t>(code)] = true;
            ++count;
        }
    }
    return count;
}

// The mean BaseSimilarity of `probe` with its reverse complement, percent.
float SelfSimilarity(std::string_view probe) {
    const std::string anti = seq::StrandConvert(probe, seq::kAntiReverse);
    float sum = 0;
    for (size_t k = 0; k < probe.size(); ++k) sum += align::BaseSimilarity(probe[k], anti[k]);
    // Divides by the probe length, which is at least 10 once Correct has run.
    return 100 * sum / static_cast<float>(probe.size());
}

// The probe checks and stems of one sequence.
class ProbeDesigner {
  public:
    ProbeDesigner(int32_t number, BeaconStrands& strands, const BeaconParameters& p, float minTm,
                  const oligo::ReactionConditions& conditions)
        : number_(number),
          strands_(strands),
          p_(p),
          conditions_(BeaconConditions(conditions)),
          length_(p.BeconLength),
          minTm_(minTm) {
        // The count of distinct triplets a probe must exceed: 10 below 18 nt, 25 above 36 nt, and
        // length - 10 in between (20 nt gives 10); exactly 18 nt keeps the default 14.
        if (length_ < 18) {
            complexityMin_ = 10;
        } else if (length_ > 36) {
            complexityMin_ = 25;
        } else if (length_ > 18) {
            complexityMin_ = length_ - 10;
        }
    }

    void Design(int strand, Region region, std::vector<BeaconRecord>& out) {
        const std::string& text = strands_.Strand(strand);
        // p is a 1-based start on the strand. The loop keeps the whole window within region.last,
        // so a region shorter than the probe, or one whose first lies above its last, gives no
        // windows.
        for (int32_t p = region.first; p + length_ - 1 <= region.last;) {
            const std::string_view probe = std::string_view(text).substr(
                static_cast<size_t>(p - 1), static_cast<size_t>(length_));
            const int32_t complexity = oligo::TripletComplexity(probe);
            // A window is passed over only when its complexity is at most both 1.5 times the
            // length and 64; for 20 nt that means 30 or less.
            if (complexity <= 1.5 * length_ && complexity <= 64) {
                p += kSkipAfterLowComplexity + 1;
                continue;
            }
            BeaconRecord record;
            // Only a probe that passes the checks reaches the stem search, and a record is kept
            // only when some stem closes it.
            if (AcceptProbe(probe, complexity, record) && CloseWithStem(strand, probe, record)) {
                record.name = StretchName(number_, strand, p, p + length_ - 1, strands_.Length());
                out.push_back(std::move(record));
            }
            // Both kept and rejected probes advance by one base, unlike the low-complexity skip.
            ++p;
        }
    }

  private:
    float Tm(std::string_view oligo) const { return oligo::MeltingTemperature(oligo, conditions_); }

    // Checks 1 (self-similarity) to 7; fills the probe's figures.
    bool AcceptProbe(std::string_view probe, int32_t complexity, BeaconRecord& record) {
        // The first failing check rejects the probe; Design then discards the partly filled
        // record, so its figures never reach the output.
        if (SelfSimilarity(probe) > 50) return false;
        if (DistinctTriplets(probe) <= complexityMin_) return false;
        // Both 10-base ends must melt between 28 and 55 °C; probes are at least 10 bases long, so
        // these substrings are always whole.
        const float tm5 = Tm(probe.substr(0, 10));
        const float tm3 = Tm(probe.substr(probe.size() - 10));
        if (tm5 < 28 || tm5 > 55 || tm3 < 28 || tm3 > 55) return false;
        record.probeTm = Tm(probe);
        if (record.probeTm < minTm_ || record.probeTm > 85) return false;
        if (oligo::FindDimers(probe, probe, 80, 7, 10).count > 0) return false;
        const std::string purPyr = seq::PurPyrCode(probe);
        // A run of nine purines or of nine pyrimidines rejects the probe.
        if (purPyr.find("rrrrrrrrr") != std::string::npos ||
            purPyr.find("yyyyyyyyy") != std::string::npos) {
            return false;
        }
        // This check runs only with duplication checking on: the probe must then bind at no more
        // than one site of the strands.
        if (p_.BeaconCheckDuplication && strands_.BindingSites(probe) > 1) return false;
        // Quality is the complexity plus the two end Tms, rounded half to even; for example, 40 +
        // 35.5 + 40.0 = 115.5 rounds to 116.
        record.quality = static_cast<int32_t>(report::RoundHalfEven(complexity + tm5 + tm3));
        return true;
    }

    // Step 8: the first stem whose beacon passes.
    bool CloseWithStem(int strand, std::string_view probe, BeaconRecord& record) {
        // s == 0 stands for the panel stem and s = 1..15 for kStems[s - 1], which is why the loop
        // uses <= rather than <.
        for (size_t s = 0; s <= kStems.size(); ++s) {
            const std::string stem = s == 0 ? p_.BeconStem : kStems[s - 1];
            // Stem, probe and the stem's reverse complement, so the two stem arms can pair; end3
            // is the 1-based position of the probe's first base within the beacon.
            const std::string beacon =
                stem + std::string(probe) + seq::StrandConvert(stem, seq::kAntiReverse);
            const int end3 = static_cast<int>(stem.size()) + 1;
            if (oligo::FindDimers(beacon, beacon, 80, end3, 10).count > 1) continue;
            if (p_.BeaconCheckDuplication &&
                AlignmentCount(beacon, strands_.Prepared(strand), length_ - 3, 80) > 1) {
                continue;
            }
            // Any gate that fails moves on to the next stem; the record is filled only from the
            // stem that passes.
            if (!FreeOfPrimerDimers(beacon, p_.BeaconPrimers, 80, 7, 10)) continue;
            record.sequence = beacon;
            record.stemLength = static_cast<int32_t>(stem.size());
            record.beaconTm = Tm(beacon);
            record.cg = oligo::BaseComposition(beacon).CGPercent;
            if (p_.BeconDimer) record.pictogram = SelfDimerPictogram(beacon, 80, end3, 10);
            return true;
        }
        return false;
    }

    int32_t number_;
    BeaconStrands& strands_;
    const BeaconParameters& p_;
    oligo::ReactionConditions conditions_;
    int32_t length_;
    float minTm_;
    int32_t complexityMin_ = 14;
};

// The digits at `at`, read as a number; `at` moves past them. False when there are none.
bool ReadNumber(std::string_view text, size_t& at, int64_t& value) {
    // The loop stops once value reaches 1,000,000,000 and leaves any further digits unread, so the
    // int64 cannot overflow.
    const size_t start = at;
    value = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0 &&
           value < 1'000'000'000) {
        value = value * 10 + (text[at++] - '0');
    }
    return at > start;
}

// Corrects the panel values as CorrectBeacon does, noting each change in `changes`, and returns
// the minimal probe Tm they give: TmBeacon - 0.1, or exactly BeconLength + 30 where a probe
// shorter than 18 lowers a minimal Tm above 50.
float Correct(BeaconParameters& p, std::vector<PanelCorrection>& changes) {
    // A Tm outside 30..85 is reset before the minimal Tm is derived, since minTm is computed from
    // the corrected value.
    if (p.TmBeacon < 30 || p.TmBeacon > 85) {
        changes.push_back({"TmBeacon", FormatValue(p.TmBeacon), "58"});
        p.TmBeacon = 58;
    }
    if (p.BeconLength < 10) {
        changes.push_back({"BeconLength", std::to_string(p.BeconLength), "20"});
        p.BeconLength = 20;
    }
    float minTm = p.TmBeacon - 0.1f;
    // Example: TmBeacon 60 with length 15 gives minTm 59.9, which is above 50, so both minTm and
    // TmBeacon become 45.
    if (p.BeconLength < 18 && minTm > 50) {
        minTm = static_cast<float>(p.BeconLength + 30);
        changes.push_back({"TmBeacon", FormatValue(p.TmBeacon), FormatValue(minTm)});
        p.TmBeacon = minTm;
    }
    std::string stem;
    // The stem is lower-cased and cleaned into `stem`; a change is recorded only when the result
    // differs from the panel text.
    seq::CleanSequence(seq::ToLower(p.BeconStem), stem);
    if (stem != p.BeconStem) {
        changes.push_back({"BeconStem", p.BeconStem, stem});
        p.BeconStem = stem;
    }
    return minTm;
}

}  // namespace

std::string StemForLoopSearch(bool loopSearch) {
    return loopSearch ? "cgc" : "cgctgc";
}

std::vector<PanelCorrection> CorrectBeacon(BeaconParameters& p) {
    std::vector<PanelCorrection> changes;
    // The minimal Tm is dropped here; RunBeaconDesign calls Correct itself so that it can keep it.
    Correct(p, changes);
    return changes;
}

std::string BeaconPrimerStatus(const std::vector<ListedPrimer>& primers) {
    if (primers.size() == 1) {
        return "Primer: " + seq::TitleToName(primers[0].Title) + " - " +
               std::to_string(primers[0].sequence.size()) + "nt";
    }
    return "Pre-designed primer list: " + std::to_string(primers.size());
}

// Example: a title with "-mb5-40" on 30 bases gives 5..30, and "-mb0-40" gives 1..30; text that
// breaks the digits-dash-digits pattern gives the whole sequence.
Region BeaconRegion(std::string_view title, int32_t length) {
    Region whole{1, length};
    const size_t tag = title.find("-mb");
    if (tag == std::string_view::npos) return whole;
    size_t at = tag + 3;
    int64_t first = 0;
    int64_t last = 0;
    if (!ReadNumber(title, at, first) || at >= title.size() || title[at] != '-') return whole;
    ++at;
    if (!ReadNumber(title, at, last)) return whole;
    return {static_cast<int32_t>(std::max<int64_t>(first, 1)),
            static_cast<int32_t>(std::min<int64_t>(last, length))};
}

BeaconResult RunBeaconDesign(const seq::SequenceTable& table, BeaconParameters parameters,
                             const oligo::ReactionConditions& conditions,
                             base::Progress& progress) {
    std::vector<PanelCorrection> changes;
    // Correct works on the by-value copy, so the caller's parameters stay untouched and
    // result.parameters holds the corrected ones.
    const float minTm = Correct(parameters, changes);
    BeaconResult result;
    result.parameters = parameters;
    progress.SetMaximum(table.Count());
    for (int32_t number = 1; number <= table.Count(); ++number) {
        // Cancellation is checked once per record, before that record's work starts.
        base::ThrowIfCancelled(progress);
        const seq::SequenceRecord& record = table[number];
        SequenceBeacons entry{record.Title, {}, {}};
        BeaconStrands strands(record.Dna, parameters.BeaconCheckDuplication);
        const int32_t n = strands.Length();
        if (parameters.BeaconRun) {
            ProbeDesigner designer(number, strands, parameters, minTm, conditions);
            const Region region = BeaconRegion(record.Title, n);
            designer.Design(0, region, entry.beacons);
            // Strand 1 is read as the reverse complement, so the region is mirrored onto it: on
            // 100 bases, 10..30 becomes 71..91.
            designer.Design(1, {n - region.last + 1, n - region.first + 1}, entry.beacons);
        }
        if (parameters.LoopSearch) {
            entry.natives = NativeBeacons(number, strands, parameters, conditions);
        }
        result.sequences.push_back(std::move(entry));
        progress.SetValue(number);
    }
    return result;
}

}  // namespace amplora::tools
