/*
 * ScanCandidates builds one Scanner per call, which holds views into the side settings, the rules
 * after range correction, and the output vector it appends to. OrdinaryScan slides a
 * minimum-length window over the region, runs the end tests on it, grows each passing window
 * toward its 5' end through the extension tests, and hands the passing lengths to KeepBest.
 * SnpScan instead grows a single window backward from the region's last base. ScanCorrections
 * reruns the same CorrectedRules on the same region length, so its notes match what the scan used.
 */
#include "design/candidate_scan.hpp"

#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>

#include "design/candidate_scan_sort.hpp"
#include "design/candidate_scan_window.hpp"
#include "oligo/base_composition.hpp"
#include "oligo/binding_sites.hpp"
#include "oligo/degenerate_expansion.hpp"
#include "oligo/dimer_search.hpp"
#include "oligo/melting_temperature.hpp"
#include "oligo/primer_quality.hpp"
#include "oligo/triplet_complexity.hpp"
#include "seq/alphabet.hpp"
#include "settings/settings_model.hpp"
#include "settings/settings_values.hpp"

namespace amplora::design {
namespace {

// Regions longer than this scan without overlapping primers; shorter than kShortRegion skip
// the low-complexity test.
constexpr size_t kLongRegion = 5000;
constexpr size_t kShortRegion = 200;
// The low-complexity test scores at most the last 35 bases, once per 11 positions, and a
// rejected window moves the scan 10 positions on (plus the usual step).
constexpr int32_t kComplexityWindow = 35;
constexpr int32_t kComplexityJump = 10;
// Only a score at or below this rejects the window itself; a score between this and the threshold
// only makes the scan jump ahead. When the threshold is 64 or less, every low score rejects.
constexpr int32_t kAlwaysComplex = 64;
// Dimer search parameters of the self-dimer test.
constexpr float kDimerSimilarity = 80;

// The settings of one scan call after the range corrections.
struct ScanRules {
    // The Tm, CG and length bounds, the candidate limit and the overlap flag, copied from the
    // settings in this order and then corrected.
    float minTm10, maxTm10, minTm, maxTm, minCG, maxCG;
    int32_t minLength, maxLength;
    int32_t limit;
    bool overlap;
    // The clamp and low-complexity tests stay off unless CorrectedRules switches them on from the
    // clamp mask.
    bool clamp = false;
    bool lowComplexity = false;
    int32_t complexityThreshold = 0;
    std::string clampWords{};
};

ScanRules CorrectedRules(const settings::SideSettings& s, size_t regionLength) {
    ScanRules r{s.MinTm10, s.MaxTm10,   s.MinTm,     s.MaxTm, s.MinCG,
                s.MaxCG,   s.MinLength, s.MaxLength, s.Limit, s.Overlap};
    // Each minimum is replaced by what its setting rule's scan correction gives for it, and the
    // cast returns the result to the field's own type (float or int32_t).
    auto raise = [](auto& value, const auto& rule) {
        value =
            static_cast<std::remove_reference_t<decltype(value)>>(rule.scan.Applied(value, value));
    };
    raise(r.minTm10, settings::kMinTm10);
    raise(r.minTm, settings::kMinTm);
    raise(r.minCG, settings::kMinCG);
    raise(r.minLength, settings::kMinPrimerLength);
    // A maximum below its minimum, checked after the raise above, is widened by a fixed span:
    // minTm 60 with maxTm 55 becomes 60..75, and minLength 20 with maxLength 18 becomes 20..21.
    if (r.minTm10 > r.maxTm10) r.maxTm10 = r.minTm10 + 10;
    if (r.minTm > r.maxTm) r.maxTm = r.minTm + 15;
    if (r.minCG > r.maxCG) r.maxCG = r.minCG + 15;
    if (r.minLength > r.maxLength) r.maxLength = r.minLength + 1;

    std::string mask{seq::TrimBlanks(seq::ToLower(s.ClampMask))};
    // A mask containing "nnn" disables both the clamp and the low-complexity test, whatever the
    // LowComplexity setting says.
    if (mask.find("nnn") == std::string::npos) {
        r.lowComplexity = s.LowComplexity;
        // Rounded 1.4 times the corrected minimum length: minLength 20 gives a threshold of 28.
        r.complexityThreshold = static_cast<int32_t>(std::nearbyint(r.minLength * 1.4));
        // Only a mask of three or more characters turns the clamp on; its expanded words are what
        // ClampTest searches.
        if (mask.size() > 2) {
            r.clamp = true;
            r.clampWords = oligo::ExpandDegenerate(mask);
        }
    }
    // The region length overrides the user's overlap and low-complexity choices.
    if (regionLength > kLongRegion) r.overlap = false;
    if (regionLength < kShortRegion) r.lowComplexity = false;
    return r;
}

// The control name of the options window's box for `field` on `side`.
template <typename T>
std::string BoxOf(T settings::SideParameters::*field, settings::Side side) {
    // Finds the box whose float member (decimal) or integer member (whole) is `field`; a field
    // that no box holds gives an empty name.
    for (const settings::SideBox& box : settings::SideBoxes()) {
        bool same = false;
        if constexpr (std::is_same_v<T, float>) {
            same = box.decimal == field;
        } else {
            same = box.whole == field;
        }
        if (same) return side == settings::Side::Left ? box.left : box.right;
    }
    return {};
}

// The `note` lambda in ScanCorrections picks this overload or the next one by the field's type.
std::string ValueText(float value) {
    return settings::GeneralNumber(value);
}

std::string ValueText(int32_t value) {
    return std::to_string(value);
}

// Everything a scan call reads, and the candidates it has kept so far.
class Scanner {
  public:
    // `others_` falls back to the sequence's own DNA when the repetition test is on and no Others
    // text is given. The views and `s_` refer into `s`, so `s` must outlive the scanner. The
    // counter is built on the index, so the index must be emplaced first.
    Scanner(const settings::SideSettings& s, const ScanPlacement& placement,
            std::vector<PrimerCandidate>& out)
        : s_(s),
          placement_(placement),
          region_(s.Region),
          others_(s.CopyTest && s.Others.empty() ? std::string_view(s.Dna)
                                                 : std::string_view(s.Others)),
          rules_(CorrectedRules(s, s.Region.size())),
          out_(out) {
        if (s.CopyTest) {
            othersIndex_.emplace(others_);
            sites_.emplace(*othersIndex_);
        }
    }

    void OrdinaryScan();
    void SnpScan();

  private:
    bool PassesEndTests(int32_t start, std::string_view w, ClampTest& clamp,
                        const PurinePyrimidineRuns& runs) const;
    bool PassesExtensionTests(std::string_view extension) const;
    bool Repeated(std::string_view w) const;
    bool HasSelfDimer(std::string_view w) const;
    PrimerCandidate MakeCandidate(int32_t start, std::string_view text, int32_t quality) const;
    void KeepBest(int32_t windowStart, const std::vector<int32_t>& passingLengths);
    bool Overlaps(const PrimerCandidate& previous, const PrimerCandidate& next) const;

    const settings::SideSettings& s_;
    const ScanPlacement& placement_;
    std::string_view region_;
    std::string_view others_;
    std::optional<oligo::SeedIndex> othersIndex_;             // with the repetition test on
    // mutable so that the const Repeated can use it.
    mutable std::optional<oligo::BindingSiteCounter> sites_;  // counts on othersIndex_
    ScanRules rules_;
    std::vector<PrimerCandidate>& out_;
};

// Tm of a 10-mer end of a window: model 0 with the reference buffer.
float ReferenceTm(std::string_view text) {
    return oligo::MeltingTemperature(text, oligo::ReferenceConditions(oligo::kAllawi));
}

// A text of ten bases or fewer is returned whole.
std::string_view Last10(std::string_view text) {
    return text.size() > 10 ? text.substr(text.size() - 10) : text;
}

bool Scanner::PassesEndTests(int32_t start, std::string_view w, ClampTest& clamp,
                             const PurinePyrimidineRuns& runs) const {
    // Order: clamp on the last three bases, a plain a/c/g/t last base, no run of eight, a 3'
    // 10-mer Tm inside [minTm10, maxTm10], then the 5' 10-mer with its lower bound 10 below
    // (minTm10 30 and maxTm10 40 accept 20..40). The repetition search runs only after all of
    // these pass, and only for windows over 14 bases.
    if (rules_.clamp && !clamp.Accepts(w.substr(w.size() - 3))) return false;
    char last = w.back();
    if (last != 'a' && last != 't' && last != 'c' && last != 'g') return false;
    if (runs.HasLongRun(start, static_cast<int32_t>(w.size()))) return false;
    float end3 = ReferenceTm(Last10(w));
    if (end3 < rules_.minTm10 || end3 > rules_.maxTm10) return false;
    float end5 = ReferenceTm(w.substr(0, 10));
    if (end5 < rules_.minTm10 - 10 || end5 > rules_.maxTm10) return false;
    return !(w.size() > 14 && s_.CopyTest && Repeated(w));
}

bool Scanner::Repeated(std::string_view w) const {
    // The window counts as repeated only when more than one site is counted in `others_`.
    return sites_->Count(w, s_.Mismatch5, s_.ProcentSimilar, 2) > 1;
}

bool Scanner::HasSelfDimer(std::string_view w) const {
    // The text is tested against itself, with a fixed similarity of 80 and the user's nAl and nb5.
    return oligo::FindDimers(w, w, kDimerSimilarity, s_.nAl, s_.nb5).count > 0;
}

bool Scanner::PassesExtensionTests(std::string_view extension) const {
    // The Tm uses the user's nearest-neighbour model under reference conditions. MakeCandidate
    // instead uses the full user conditions, so the reported Tm can differ from the one tested
    // here.
    float tm = oligo::MeltingTemperature(
        extension, oligo::ReferenceConditions(placement_.conditions.NearestNeighbourModel));
    if (tm < rules_.minTm || tm > rules_.maxTm) return false;
    float cg = oligo::BaseComposition(extension).CGPercent;
    if (cg < rules_.minCG || cg > rules_.maxCG) return false;
    return !(s_.DimerTest && HasSelfDimer(extension));
}

PrimerCandidate Scanner::MakeCandidate(int32_t start, std::string_view text,
                                       int32_t quality) const {
    PrimerCandidate c;
    c.Sequence = std::string(text);
    c.Tm = oligo::MeltingTemperature(text, placement_.conditions);
    c.Tm10 = oligo::Tm10(text, placement_.conditions);
    c.CG = oligo::BaseComposition(text).CGPercent;
    c.MW = seq::OligoMW(text);
    c.Quality = quality;
    c.SequenceIndex = s_.SequenceIndex;
    c.Direct = !placement_.reversed;
    auto length = static_cast<int32_t>(text.size());
    // Position is the lowest DNA coordinate the primer covers. With regionStart 101, regionEnd
    // 200, start 0 and length 20, a forward primer gets 101, and on the reversed strand region
    // index 19 maps to DNA 181.
    c.Position = placement_.reversed ? placement_.regionEnd - (start + length - 1)
                                     : placement_.regionStart + start;
    return c;
}

bool Scanner::Overlaps(const PrimerCandidate& previous, const PrimerCandidate& next) const {
    auto previousLength = static_cast<int32_t>(previous.Sequence.size());
    auto nextLength = static_cast<int32_t>(next.Sequence.size());
    // A forward candidate overlaps when the previous one ends past its start. With previous
    // 101..120, next at 115 overlaps and next at 120 does not. On the reversed strand, positions
    // fall as the scan goes on.
    if (!placement_.reversed) return previous.Position + previousLength - 1 > next.Position;
    return next.Position < previous.Position && next.Position + nextLength - 1 > previous.Position;
}

// Steps after the length growth: the shortest passing extension gives the candidate; with
// several, the one of strictly higher quality wins and overlapping neighbours are thinned.
void Scanner::KeepBest(int32_t windowEnd, const std::vector<int32_t>& passingLengths) {
    // An extension of `length` bases ends at windowEnd (exclusive) and starts `length` bases
    // before it.
    auto extension = [&](int32_t length) {
        return region_.substr(static_cast<size_t>(windowEnd - length), static_cast<size_t>(length));
    };
    // The lengths arrive in ascending order, so the first is the shortest.
    int32_t bestLength = passingLengths.front();
    int32_t bestQuality = oligo::PrimerQuality(extension(bestLength));
    // A single passing length is appended without the overlap check.
    if (passingLengths.size() == 1) {
        if (bestQuality < s_.MinQuality) return;
        out_.push_back(MakeCandidate(windowEnd - bestLength, extension(bestLength), bestQuality));
        return;
    }
    for (size_t i = 1; i < passingLengths.size(); ++i) {
        int32_t quality = oligo::PrimerQuality(extension(passingLengths[i]));
        // Strictly higher, so ties keep the shorter length.
        if (quality > bestQuality) {
            bestQuality = quality;
            bestLength = passingLengths[i];
        }
    }
    if (bestQuality < s_.MinQuality) return;
    PrimerCandidate candidate =
        MakeCandidate(windowEnd - bestLength, extension(bestLength), bestQuality);
    // An overlapping candidate replaces the last kept one only with strictly higher quality;
    // otherwise it is dropped.
    if (rules_.overlap || out_.empty() || !Overlaps(out_.back(), candidate)) {
        out_.push_back(std::move(candidate));
    } else if (candidate.Quality > out_.back().Quality) {
        out_.back() = std::move(candidate);
    }
}

void Scanner::OrdinaryScan() {
    const int32_t length = static_cast<int32_t>(region_.size());
    const int32_t m = rules_.minLength;
    ClampTest clamp(rules_.clampWords);
    PurinePyrimidineRuns runs(region_);
    std::vector<int32_t> passingLengths;
    passingLengths.reserve(static_cast<size_t>(std::max(rules_.maxLength - m + 1, 1)));
    int32_t nextCheck = 0;
    // `p` is 1-based and `start` 0-based.
    for (int32_t p = 1; p <= length - m + 1; ++p) {
        const int32_t start = p - 1;
        std::string_view w = region_.substr(static_cast<size_t>(start), static_cast<size_t>(m));
        bool rejected = false;
        // After a low score the jump moves `p` 10 on, and the loop's increment adds one more.
        // `start` and `w` still describe this window, so only the following windows are skipped.
        if (rules_.lowComplexity && p > nextCheck) {
            std::string_view tail =
                m <= kComplexityWindow ? w : w.substr(w.size() - kComplexityWindow);
            int32_t score = oligo::TripletComplexity(tail);
            if (score < rules_.complexityThreshold) {
                p += kComplexityJump;
                rejected = score <= kAlwaysComplex;
            }
            nextCheck = p + kComplexityJump;
        }
        if (!rejected && PassesEndTests(start, w, clamp, runs)) {
            passingLengths.clear();
            // Step k starts k - 1 bases earlier and keeps the same 3' end. With m 18 and maxLength
            // 22 the lengths are 18..22, but at start 2 the loop stops after 18, 19 and 20.
            for (int32_t k = 1; k <= rules_.maxLength - m + 1; ++k) {
                int32_t extensionStart = start - (k - 1);
                if (extensionStart < 0) break;
                int32_t extensionLength = m + k - 1;
                if (PassesExtensionTests(region_.substr(static_cast<size_t>(extensionStart),
                                                        static_cast<size_t>(extensionLength)))) {
                    passingLengths.push_back(extensionLength);
                }
            }
            if (!passingLengths.empty()) KeepBest(start + m, passingLengths);
        }
        // Each window adds at most one candidate, so the result never exceeds the limit.
        if (static_cast<int32_t>(out_.size()) >= rules_.limit) break;
    }
}

void Scanner::SnpScan() {
    const int32_t length = static_cast<int32_t>(region_.size());
    const int32_t m = rules_.minLength;
    // Sizes grow from m to the whole region, all ending on its last base. The first size with a
    // self-dimer or repetition ends the growth. Low quality only skips that size, and no limit
    // applies.
    for (int32_t p = 1; p <= length - m + 1; ++p) {
        int32_t size = m + p - 1;
        std::string_view w = region_.substr(static_cast<size_t>(length - size));
        if (s_.DimerTest && HasSelfDimer(w)) break;
        if (s_.CopyTest && size > 12 && Repeated(w)) break;
        int32_t quality = oligo::PrimerQuality(w);
        if (quality < s_.MinQuality) continue;
        out_.push_back(MakeCandidate(length - size, w, quality));
    }
}

}  // namespace

int32_t ScanCandidates(const settings::SideSettings& settings, const ScanPlacement& placement,
                       std::vector<PrimerCandidate>& out) {
    out.clear();
    // Compares against the uncorrected MinLength, with a negative value counted as 0; `out` is
    // empty on this return.
    if (settings.Region.size() < static_cast<size_t>(std::max(settings.MinLength, 0))) return 0;
    Scanner scanner(settings, placement, out);
    if (settings.SnpMode) {
        scanner.SnpScan();
    } else {
        scanner.OrdinaryScan();
    }
    if (out.size() >= 2) SortCandidates(out, settings.SortType);
    return static_cast<int32_t>(out.size());
}

std::vector<settings::Correction> ScanCorrections(const settings::SideSettings& s,
                                                  settings::Side side) {
    using P = settings::SideParameters;
    const ScanRules r = CorrectedRules(s, s.Region.size());
    std::vector<settings::Correction> notes;
    // A note is written only when the given value differs from the used one. The limit, overlap,
    // clamp and low-complexity changes are never reported.
    auto note = [&](auto P::*field, auto given, auto used) {
        if (given != used) notes.push_back({BoxOf(field, side), ValueText(given), ValueText(used)});
    };
    note(&P::minprimerlen, s.MinLength, r.minLength);
    note(&P::maxprimerlen, s.MaxLength, r.maxLength);
    note(&P::minTm, s.MinTm, r.minTm);
    note(&P::maxTm, s.MaxTm, r.maxTm);
    note(&P::minTm10, s.MinTm10, r.minTm10);
    note(&P::maxTm10, s.MaxTm10, r.maxTm10);
    note(&P::minCG, s.MinCG, r.minCG);
    note(&P::maxCG, s.MaxCG, r.maxCG);
    return notes;
}

}  // namespace amplora::design
