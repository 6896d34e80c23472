#include "oligo/binding_sites.hpp"

#include <algorithm>
#include <string>

#include "seq/alphabet.hpp"

namespace amplora::oligo {
namespace {

constexpr int kSeedLength = static_cast<int>(SeedIndex::kSeedLength);
constexpr size_t kMinPrimerLength = 10;
// Up to this many sites, a position's mark is looked up in the sites found, not in the
// template-long mark array: no memory far away is touched for most seeds.
constexpr size_t kShortSiteList = 16;

}  // namespace

SiteRules::SiteRules(int32_t mismatch3In, double similarityIn)
    : mismatch3(mismatch3In), similarity(similarityIn) {
    if (similarity > 100) similarity = 100;
    if (similarity < 50) similarity = 80;
    if (mismatch3 > 5) mismatch3 = 2;
    if (mismatch3 < 0) mismatch3 = 1;
    if (similarity > 95) mismatch3 = 0;
}

BindingSiteFinder::BindingSiteFinder(const SeedIndex& index)
    : index_(index),
      templ_(index.Template()),
      lt_(static_cast<int>(templ_.size())),
      packedTemplate_(templ_),
      marks_(templ_.size() + 1, 0) {}

BindingSiteFinder::LaidOligo::LaidOligo(std::string_view oligo)
    : text(oligo), packed(oligo), plain(packed.Plain(0, oligo.size())) {}

const std::vector<BindingSite>& BindingSiteFinder::Find(std::string_view primer,
                                                        const SiteRules& rules, size_t limit) {
    for (const BindingSite& site : sites_) {
        const int first = std::max(site.templateStart, 1);
        const int last = std::min(site.templateStart + site.length - 1, lt_);
        if (first <= last) std::fill(marks_.begin() + first, marks_.begin() + last + 1, 0);
    }
    sites_.clear();
    if (primer.size() < kMinPrimerLength) return sites_;
    rules_ = rules;
    limit_ = limit;
    FindDirect(LaidOligo(primer));
    if (!Full()) {
        const std::string antiPrimer = seq::StrandConvert(primer, seq::kAntiReverse);
        FindComplementary(LaidOligo(antiPrimer));
    }
    return sites_;
}

// Direct strand: the 3' end of the primer is at the right of each laid part.
void BindingSiteFinder::FindDirect(const LaidOligo& primer) {
    FindExactCopies(primer.text, SiteStrand::Direct);
    const int lp = static_cast<int>(primer.text.size());
    for (int s = lp - 6; s >= 1 && !Full(); --s) {
        ForEachUnmarkedSeed(primer.text, s, [&](int q) {
            const int b = q - s + 1;
            BindingSite site{SiteStrand::Direct, 1, b, lp, 0, false};
            if (b < 1) {
                site.primerStart = 2 - b;
                site.templateStart = 1;
                site.length = lp - 1 + b;
                if (site.length <= kSeedLength) return true;
            } else if (b + lp - 1 >= lt_) {
                site.length = s + 6;
            }
            Accept(primer, site, site.length - kSeedLength);
            return !Full();
        });
    }
}

// Complementary strand, given the reverse complement of the primer: its 3' end is at the left
// of each laid part, and a part hanging over the template's start keeps its length (the
// positions before the template are mismatches).
void BindingSiteFinder::FindComplementary(const LaidOligo& antiPrimer) {
    FindExactCopies(antiPrimer.text, SiteStrand::Complementary);
    const int lp = static_cast<int>(antiPrimer.text.size());
    for (int s = 1; s <= lp - 6 && !Full(); ++s) {
        ForEachUnmarkedSeed(antiPrimer.text, s, [&](int q) {
            const int b = q - s + 1;
            BindingSite site{SiteStrand::Complementary, 1, b, lp, 0, false};
            if (b + lp >= lt_) {
                const int remaining = lt_ - b + 1;
                if (remaining <= kSeedLength) return true;
                site.length = std::min(remaining, lp);
            }
            Accept(antiPrimer, site, 0);
            return !Full();
        });
    }
}

// Every copy starts with the oligo's first seed.
void BindingSiteFinder::FindExactCopies(std::string_view oligo, SiteStrand strand) {
    const int lp = static_cast<int>(oligo.size());
    if (Full()) return;
    index_.ForEach(oligo.substr(0, kSeedLength), [&](size_t q) {
        if (templ_.substr(q, oligo.size()) != oligo) return true;
        sites_.push_back({strand, 1, static_cast<int32_t>(q) + 1, lp, lp, true});
        Mark(static_cast<int>(q) + 1, lp);
        return !Full();
    });
}

// Calls visit(q) for each occurrence q (1-based) of the seed oligo[s..s+6] in the template
// whose position is not marked, while visit returns true. When the rules take no mismatch, a
// seed inside the template can only lie in an exact copy of the whole oligo, which is found and
// marked before any seed: only the seeds near the template's ends are looked at.
template <typename Visit>
void BindingSiteFinder::ForEachUnmarkedSeed(std::string_view oligo, int s, Visit visit) {
    std::string_view seed = oligo.substr(static_cast<size_t>(s - 1), kSeedLength);
    bool goOn = true;
    auto unmarked = [&](size_t found) {
        const int q = static_cast<int>(found) + 1;
        goOn = Marked(q) || visit(q);
        return goOn;
    };
    const size_t margin = 2 * oligo.size() + kSeedLength;
    if (!NoMismatchAllowed(oligo.size()) || templ_.size() <= 2 * margin) {
        index_.ForEach(seed, unmarked);
        return;
    }
    index_.ForEachBetween(seed, 0, margin, unmarked);
    if (goOn) index_.ForEachBetween(seed, templ_.size() - margin, templ_.size(), unmarked);
}

bool BindingSiteFinder::NoMismatchAllowed(size_t oligoLength) const {
    // Identity falls with the laid length's share of one mismatch: the full length is the
    // most lenient case.
    const double length = static_cast<double>(oligoLength);
    return 100.0 * (length - 1) / length <= rules_.similarity - 0.1;
}

bool BindingSiteFinder::Marked(int q) const {
    if (sites_.size() > kShortSiteList) return marks_[static_cast<size_t>(q)] != 0;
    return std::any_of(sites_.begin(), sites_.end(), [q](const BindingSite& site) {
        return q >= site.templateStart && q < site.templateStart + site.length;
    });
}

// Equal positions among the laid part's positions first .. first + count - 1; positions
// outside the template or past the oligo's end count as unequal.
int BindingSiteFinder::Matches(const LaidOligo& oligo, const BindingSite& site, int first,
                               int count) const {
    const int lp = static_cast<int>(oligo.text.size());
    // The positions i whose template (templateStart + i) and oligo (primerStart + i)
    // positions both exist.
    const int from = std::max(first, 1 - site.templateStart);
    const int to = std::min({first + count - 1, lt_ - site.templateStart, lp - site.primerStart});
    if (from > to) return 0;
    const auto t0 = static_cast<size_t>(site.templateStart + from - 1);
    const auto p0 = static_cast<size_t>(site.primerStart + from - 1);
    const auto length = static_cast<size_t>(to - from + 1);
    if (oligo.plain && packedTemplate_.Plain(t0, length)) {
        return CountEqualPlain(packedTemplate_, t0, oligo.packed, p0, length);
    }
    int matches = 0;
    for (size_t i = 0; i < length; ++i) matches += templ_[t0 + i] == oligo.text[p0 + i];
    return matches;
}

// Keeps the site when its 3'-end window (7 positions from end3First) and its identity pass,
// and marks it.
void BindingSiteFinder::Accept(const LaidOligo& oligo, BindingSite site, int end3First) {
    if (Matches(oligo, site, end3First, kSeedLength) <= 6 - rules_.mismatch3) return;
    site.matches = Matches(oligo, site, 0, site.length);
    if (100.0 * site.matches / site.length <= rules_.similarity - 0.1) return;
    sites_.push_back(site);
    Mark(site.templateStart, site.length);
}

void BindingSiteFinder::Mark(int first, int length) {
    for (int t = std::max(first, 1); t < first + length && t <= lt_; ++t) marks_[t] = 1;
}

int32_t BindingSiteCounter::Count(std::string_view primer, int32_t mismatch3, double similarity,
                                  int32_t limit) {
    if (primer.size() < kMinPrimerLength || finder_.TemplateLength() < kMinPrimerLength) return 0;
    const size_t found =
        finder_
            .Find(primer, SiteRules(mismatch3, similarity), static_cast<size_t>(std::max(limit, 0)))
            .size();
    return static_cast<int32_t>(found);
}

int32_t BindingSiteCount(std::string_view templ, std::string_view primer, int32_t mismatch3,
                         double similarity) {
    if (primer.size() < kMinPrimerLength || templ.size() < kMinPrimerLength) return 0;
    return BindingSiteCount(SeedIndex(templ), primer, mismatch3, similarity);
}

int32_t BindingSiteCount(const SeedIndex& templ, std::string_view primer, int32_t mismatch3,
                         double similarity) {
    return BindingSiteCounter(templ).Count(primer, mismatch3, similarity);
}

}  // namespace amplora::oligo
