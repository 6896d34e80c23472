#include "oligo/binding_sites.hpp"

#include <algorithm>

#include "seq/alphabet.hpp"

namespace amplora::oligo {
namespace {

constexpr int kSeedLength = static_cast<int>(SeedIndex::kSeedLength);
constexpr size_t kMinPrimerLength = 10;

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
      marks_(templ_.size() + 1, 0) {}

const std::vector<BindingSite>& BindingSiteFinder::Find(std::string_view primer,
                                                        const SiteRules& rules) {
    for (const BindingSite& site : sites_) {
        const int first = std::max(site.templateStart, 1);
        const int last = std::min(site.templateStart + site.length - 1, lt_);
        if (first <= last) std::fill(marks_.begin() + first, marks_.begin() + last + 1, 0);
    }
    sites_.clear();
    if (primer.size() < kMinPrimerLength) return sites_;
    rules_ = rules;
    FindDirect(primer);
    FindComplementary(seq::StrandConvert(primer, seq::kAntiReverse));
    return sites_;
}

// Direct strand: the 3' end of the primer is at the right of each laid part.
void BindingSiteFinder::FindDirect(std::string_view primer) {
    FindExactCopies(primer, 1);
    const int lp = static_cast<int>(primer.size());
    for (int s = lp - 6; s >= 1; --s) {
        ForEachUnmarkedSeed(primer, s, [&](int q) {
            const int b = q - s + 1;
            BindingSite site{1, 1, b, lp, 0, false};
            if (b < 1) {
                site.primerStart = 2 - b;
                site.templateStart = 1;
                site.length = lp - 1 + b;
                if (site.length <= kSeedLength) return;
            } else if (b + lp - 1 >= lt_) {
                site.length = s + 6;
            }
            Accept(primer, site, site.length - kSeedLength);
        });
    }
}

// Complementary strand, given the reverse complement of the primer: its 3' end is at the left
// of each laid part, and a part hanging over the template's start keeps its length (the
// positions before the template are mismatches).
void BindingSiteFinder::FindComplementary(std::string_view antiPrimer) {
    FindExactCopies(antiPrimer, 2);
    const int lp = static_cast<int>(antiPrimer.size());
    for (int s = 1; s <= lp - 6; ++s) {
        ForEachUnmarkedSeed(antiPrimer, s, [&](int q) {
            const int b = q - s + 1;
            BindingSite site{2, 1, b, lp, 0, false};
            if (b + lp >= lt_) {
                const int remaining = lt_ - b + 1;
                if (remaining <= kSeedLength) return;
                site.length = std::min(remaining, lp);
            }
            Accept(antiPrimer, site, 0);
        });
    }
}

// Every copy starts with the oligo's first seed.
void BindingSiteFinder::FindExactCopies(std::string_view oligo, int32_t strand) {
    const int lp = static_cast<int>(oligo.size());
    index_.ForEach(oligo.substr(0, kSeedLength), [&](size_t q) {
        if (templ_.substr(q, oligo.size()) != oligo) return;
        sites_.push_back({strand, 1, static_cast<int32_t>(q) + 1, lp, lp, true});
        Mark(static_cast<int>(q) + 1, lp);
    });
}

// Calls visit(q) for each occurrence q (1-based) of the seed oligo[s..s+6] in the template
// whose position is not marked.
template <typename Visit>
void BindingSiteFinder::ForEachUnmarkedSeed(std::string_view oligo, int s, Visit visit) {
    std::string_view seed = oligo.substr(static_cast<size_t>(s - 1), kSeedLength);
    index_.ForEach(seed, [&](size_t found) {
        const int q = static_cast<int>(found) + 1;
        if (marks_[q] == 0) visit(q);
    });
}

int BindingSiteFinder::Matches(std::string_view oligo, const BindingSite& site, int first,
                               int count) const {
    int matches = 0;
    for (int i = first; i < first + count; ++i) {
        const int t = site.templateStart + i;
        const int p = site.primerStart + i;
        if (t >= 1 && t <= lt_ && p <= static_cast<int>(oligo.size()) &&
            templ_[t - 1] == oligo[p - 1]) {
            ++matches;
        }
    }
    return matches;
}

// Keeps the site when its 3'-end window (7 positions from end3First) and its identity pass,
// and marks it.
void BindingSiteFinder::Accept(std::string_view oligo, BindingSite site, int end3First) {
    if (Matches(oligo, site, end3First, kSeedLength) <= 6 - rules_.mismatch3) return;
    site.matches = Matches(oligo, site, 0, site.length);
    if (100.0 * site.matches / site.length <= rules_.similarity - 0.1) return;
    sites_.push_back(site);
    Mark(site.templateStart, site.length);
}

void BindingSiteFinder::Mark(int first, int length) {
    for (int t = std::max(first, 1); t < first + length && t <= lt_; ++t) marks_[t] = 1;
}

int32_t BindingSiteCounter::Count(std::string_view primer, int32_t mismatch3, double similarity) {
    if (primer.size() < kMinPrimerLength || finder_.TemplateLength() < kMinPrimerLength) return 0;
    return static_cast<int32_t>(finder_.Find(primer, SiteRules(mismatch3, similarity)).size());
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
