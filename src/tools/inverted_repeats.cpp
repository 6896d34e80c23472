/*
 * Finds inverted repeats by seeding. For each start i on the sequence, exact copies of the seed
 * are looked up on the reverse complement within a window set by maxProduct. Each copy is extended
 * column by column with a mismatch penalty, and a stretch that passes is recorded and its
 * positions are marked so that later starts inside it are skipped. RepeatFinder holds both
 * strands, a seed index built on the reverse complement, and the marks. InvertedRepeatSearch
 * clamps the arguments, builds one finder and runs Search once.
 */
#include "tools/inverted_repeats.hpp"

#include <algorithm>
#include <string>

#include "align/score_tables.hpp"
#include "oligo/seed_index.hpp"
#include "seq/alphabet.hpp"

namespace amplora::tools {
namespace {

constexpr int32_t kEndColumns = 7;

// The search over one sequence S (1-based positions, as in the records) and its reverse
// complement R: position q of R is position n - q + 1 of S.
class RepeatFinder {
  public:
    RepeatFinder(std::string_view sequence, int32_t seedLength, int32_t primerLength,
                 double similarity, int32_t endMismatches)
        : s_(sequence),
          r_(seq::StrandConvert(sequence, seq::kAntiReverse)),
          n_(static_cast<int32_t>(sequence.size())),
          seedLength_(seedLength),
          primerLength_(primerLength),
          threshold_((similarity - 1) / 100),
          endMismatches_(endMismatches),
          index_(r_),
          marks_(sequence.size() + 1, 0) {}

    std::vector<SitePair> Search(int32_t maxProduct) {
        std::vector<SitePair> pairs;
        // i stops where a whole primerLength stretch starting at i still fits on S.
        for (int32_t i = 1; i + primerLength_ <= n_; ++i) {
            if (marks_[static_cast<size_t>(i)] != 0) continue;
            // The copy's start on S, n - q + 1, lies in i + 1 .. i + maxProduct, and the
            // stretch must fit in R: q + primerLength <= n.
            const int64_t qFirst = std::max<int64_t>(1, int64_t{n_} + 1 - i - maxProduct);
            const int64_t qLast = std::min(n_ - i, n_ - primerLength_);
            if (qFirst > qLast) continue;
            ForEachSeedCopy(i, static_cast<int32_t>(qFirst), static_cast<int32_t>(qLast),
                            [&](int32_t q) { Extend(i, q, pairs); });
        }
        return pairs;
    }

  private:
    // Calls visit(q) for each 1-based start q in first..last, ascending, of the seed at i in R.
    template <typename Visit>
    void ForEachSeedCopy(int32_t i, int32_t first, int32_t last, Visit visit) const {
        const std::string_view seed = s_.substr(static_cast<size_t>(i - 1), seedLength_);
        // A seed at least as long as the index key is found through the index, and its remaining
        // bases are checked here. A shorter seed is found by a plain search of R.
        if (seedLength_ >= static_cast<int32_t>(oligo::SeedIndex::kSeedLength)) {
            const std::string_view rest = seed.substr(oligo::SeedIndex::kSeedLength);
            index_.ForEachBetween(seed.substr(0, oligo::SeedIndex::kSeedLength),
                                  static_cast<size_t>(first - 1), static_cast<size_t>(last - 1),
                                  [&](size_t q0) {
                                      const size_t after = q0 + oligo::SeedIndex::kSeedLength;
                                      if (r_.compare(after, rest.size(), rest) == 0) {
                                          visit(static_cast<int32_t>(q0) + 1);
                                      }
                                  });
            return;
        }
        // The window covers starts first..last plus the seed's length, so find reports only copies
        // starting in that range. Each offset is turned back into a 1-based q.
        const std::string_view window = std::string_view(r_).substr(
            static_cast<size_t>(first - 1), static_cast<size_t>(last - first) + seed.size());
        for (size_t at = window.find(seed); at != std::string_view::npos;
             at = window.find(seed, at + 1)) {
            visit(first + static_cast<int32_t>(at));
        }
    }

    // Extends the seed at (i, q) over primerLength columns and keeps the stretch when it
    // passes.
    void Extend(int32_t i, int32_t q, std::vector<SitePair>& pairs) {
        // The seed columns already match, so extension starts after them.
        int32_t c = seedLength_;
        double penalty = 0;
        while (c < primerLength_ && i + c <= n_ && q + c <= n_) {
            const char a = S(i + c);
            const char b = R(q + c);
            if (a == b) {
                ++c;
                continue;
            }
            // A mismatch with positive BaseSimilarity counts as a partial match and costs v.
            // Otherwise a single mismatch costs 1 when the next column matches, and two mismatches
            // in a row end the stretch.
            const float v = align::BaseSimilarity(a, b);
            if (v > 0) {
                penalty += v;
                ++c;
            } else if (i + c + 1 <= n_ && q + c + 1 <= n_ && S(i + c + 1) == R(q + c + 1)) {
                penalty += 1;
                // Bridging moves two columns, so a stretch can end one column past primerLength.
                c += 2;
            } else {
                break;
            }
        }
        // A stretch cut short by a break or by the sequence end is dropped. Example: c = 20 with
        // penalty 3 scores 17/20 = 0.85, which is kept at similarity 80 (threshold 0.79) but
        // dropped at 90 (threshold 0.89).
        if (c < primerLength_ || (c - penalty) / c <= threshold_) return;
        if (endMismatches_ != kAnyEndMismatches && EndMismatches(i, q, c) > endMismatches_) {
            return;
        }
        // n - q + 1 is where the copy's last column lands on S, stored as SitePair::second.
        pairs.push_back({i, n_ - q + 1, c, static_cast<float>(100 * (c - penalty) / c)});
        // Marks i..i + c - 1 so Search skips those starts. Marks are only ever set, so a repeat
        // starting inside a kept stretch is never seeded.
        const int32_t last = std::min(i + c - 1, n_);
        std::fill(marks_.begin() + i, marks_.begin() + last + 1, 1);
    }

    int32_t EndMismatches(int32_t i, int32_t q, int32_t c) const {
        int32_t count = 0;
        // Compares the last 7 columns for exact equality, so degenerate partial matches count as
        // differing letters here.
        for (int32_t k = std::max(0, c - kEndColumns); k < c; ++k) {
            if (S(i + k) != R(q + k)) ++count;
        }
        return count;
    }

    char S(int32_t position) const { return s_[static_cast<size_t>(position - 1)]; }
    char R(int32_t position) const { return r_[static_cast<size_t>(position - 1)]; }

    std::string_view s_;
    std::string r_;
    int32_t n_;
    int32_t seedLength_;
    int32_t primerLength_;
    double threshold_;
    int32_t endMismatches_;
    oligo::SeedIndex index_;
    std::vector<uint8_t> marks_;  // 1..n: positions inside a kept stretch
};

}  // namespace

std::vector<SitePair> InvertedRepeatSearch(std::string_view sequence, int32_t seedLength,
                                           int32_t primerLength, int32_t maxProduct,
                                           double similarity, int32_t endMismatches) {
    const int32_t n = static_cast<int32_t>(sequence.size());
    // The clamps run in this order. For a short sequence, primerLength can fall below seedLength
    // again: n = 5 with seed 5 makes primerLength 6, then 4, and the search returns empty.
    if (seedLength < 2) seedLength = 2;
    if (primerLength <= seedLength) primerLength = seedLength + 1;
    if (primerLength >= n) primerLength = n - 1;
    if (similarity > 100 || similarity < 50) similarity = 100;
    if (n < seedLength || primerLength < seedLength) return {};
    RepeatFinder finder(sequence, seedLength, primerLength, similarity, endMismatches);
    return finder.Search(maxProduct);
}

}  // namespace amplora::tools
