#include "oligo/binding_sites.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "seq/alphabet.hpp"

namespace amplora::oligo {
namespace {

constexpr int kSeedLength = static_cast<int>(SeedIndex::kSeedLength);

// A stretch of the primer laid on the template, 1-based; template positions outside the
// template (the padding before it, or past its end) count as mismatches.
struct Overlap {
    int primerStart;
    int templateStart;
    int length;
};

// Counts the sites of one primer; `marks` holds a 0 for every template position 1..Lt and is
// left so, with the positions this count marked listed in `marked`.
class SiteCounter {
  public:
    SiteCounter(const SeedIndex& index, int32_t mismatch3, double similarity,
                std::vector<uint8_t>& marks, std::vector<std::pair<int, int>>& marked)
        : index_(index),
          templ_(index.Template()),
          lt_(static_cast<int>(templ_.size())),
          mismatch3_(mismatch3),
          threshold_(similarity - 0.1),
          marks_(marks),
          marked_(marked) {}

    ~SiteCounter() {
        for (auto [first, last] : marked_) std::fill(&marks_[first], &marks_[last] + 1, 0);
        marked_.clear();
    }

    // Direct strand: the 3' end of the primer is at the right of each overlap.
    int32_t CountDirect(std::string_view primer) {
        int32_t count = CountExactCopies(primer);
        int lp = static_cast<int>(primer.size());
        for (int s = lp - 6; s >= 1; --s) {
            ForEachUnmarkedSeed(primer, s, [&](int q) {
                int b = q - s + 1;
                Overlap overlap{1, b, lp};
                if (b < 1) {
                    overlap = {2 - b, 1, lp - 1 + b};
                    if (overlap.length <= kSeedLength) return;
                } else if (b + lp - 1 >= lt_) {
                    overlap.length = s + 6;
                }
                count += Accept(primer, overlap, overlap.length - kSeedLength);
            });
        }
        return count;
    }

    // Complementary strand, given the reverse complement of the primer: its 3' end is at the
    // left of each overlap.
    int32_t CountComplementary(std::string_view antiPrimer) {
        int32_t count = CountExactCopies(antiPrimer);
        int lp = static_cast<int>(antiPrimer.size());
        for (int s = 1; s <= lp - 6; ++s) {
            ForEachUnmarkedSeed(antiPrimer, s, [&](int q) {
                int b = q - s + 1;
                Overlap overlap{1, b, lp};
                if (b + lp >= lt_) {
                    int remaining = lt_ - b + 1;
                    if (remaining <= kSeedLength) return;
                    overlap.length = std::min(remaining, lp);
                }
                count += Accept(antiPrimer, overlap, 0);
            });
        }
        return count;
    }

  private:
    // Every copy starts with the primer's first seed.
    int32_t CountExactCopies(std::string_view primer) {
        int32_t count = 0;
        index_.ForEach(primer.substr(0, kSeedLength), [&](size_t q) {
            if (templ_.substr(q, primer.size()) != primer) return;
            ++count;
            Mark(static_cast<int>(q) + 1, static_cast<int>(primer.size()));
        });
        return count;
    }

    // Calls visit(q) for each occurrence q (1-based) of the seed primer[s..s+6] in the
    // template whose position is not marked.
    template <typename Visit>
    void ForEachUnmarkedSeed(std::string_view primer, int s, Visit visit) {
        std::string_view seed = primer.substr(static_cast<size_t>(s - 1), kSeedLength);
        index_.ForEach(seed, [&](size_t found) {
            int q = static_cast<int>(found) + 1;
            if (marks_[q] == 0) visit(q);
        });
    }

    int Matches(std::string_view primer, const Overlap& o, int first, int count) const {
        int matches = 0;
        for (int i = first; i < first + count; ++i) {
            int t = o.templateStart + i;
            int p = o.primerStart + i;
            if (t >= 1 && t <= lt_ && p <= static_cast<int>(primer.size()) &&
                templ_[t - 1] == primer[p - 1]) {
                ++matches;
            }
        }
        return matches;
    }

    // 1 when the overlap's 3'-end window (7 positions from end3First) and its identity pass;
    // the site is then marked.
    int32_t Accept(std::string_view primer, const Overlap& o, int end3First) {
        if (Matches(primer, o, end3First, kSeedLength) <= 6 - mismatch3_) return 0;
        int matches = Matches(primer, o, 0, o.length);
        if (100.0 * matches / o.length <= threshold_) return 0;
        Mark(o.templateStart, o.length);
        return 1;
    }

    void Mark(int first, int length) {
        const int from = std::max(first, 1);
        const int to = std::min(first + length - 1, lt_);
        if (from > to) return;
        std::fill(&marks_[from], &marks_[to] + 1, 1);
        marked_.emplace_back(from, to);
    }

    const SeedIndex& index_;
    std::string_view templ_;
    int lt_;
    int32_t mismatch3_;
    double threshold_;
    std::vector<uint8_t>& marks_;  // 1..Lt
    std::vector<std::pair<int, int>>& marked_;
};

}  // namespace

BindingSiteCounter::BindingSiteCounter(const SeedIndex& templ)
    : index_(templ), marks_(templ.Template().size() + 1, 0) {}

int32_t BindingSiteCounter::Count(std::string_view primer, int32_t mismatch3, double similarity) {
    if (primer.size() < 10 || index_.Template().size() < 10) return 0;
    if (similarity > 100) similarity = 100;
    if (similarity < 50) similarity = 80;
    if (mismatch3 > 5) mismatch3 = 2;
    if (mismatch3 < 0) mismatch3 = 1;
    if (similarity > 95) mismatch3 = 0;

    SiteCounter counter(index_, mismatch3, similarity, marks_, marked_);
    int32_t count = counter.CountDirect(primer);
    count += counter.CountComplementary(seq::StrandConvert(primer, seq::kAntiReverse));
    return count;
}

int32_t BindingSiteCount(std::string_view templ, std::string_view primer, int32_t mismatch3,
                         double similarity) {
    if (primer.size() < 10 || templ.size() < 10) return 0;
    return BindingSiteCount(SeedIndex(templ), primer, mismatch3, similarity);
}

int32_t BindingSiteCount(const SeedIndex& templ, std::string_view primer, int32_t mismatch3,
                         double similarity) {
    return BindingSiteCounter(templ).Count(primer, mismatch3, similarity);
}

}  // namespace amplora::oligo
