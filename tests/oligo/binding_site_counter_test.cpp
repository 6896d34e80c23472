/*
 * Checks BindingSiteCounter, built on a SeedIndex, against ReferenceCount, a direct
 * letter-by-letter reading of the same rules. ReferenceCount clamps the settings and counts exact
 * copies of the primer and of its reverse complement. It then extends each 7-letter seed into a
 * full alignment and marks the template positions each site covers, so that a site is counted
 * once. The random test plants mutated copies on both strands and at both template ends. It
 * compares counts under five settings, both without a cap and with a cap of two.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "oligo/binding_sites.hpp"
#include "seq/alphabet.hpp"

namespace amplora::oligo {
namespace {

// The count read straight from the rules: every seed searched in the whole text, a mark per
// template position, letters compared one by one.
int32_t ReferenceCount(std::string_view t, std::string_view primer, int32_t m3, double sim) {
    // A primer or a template shorter than 10 letters has no sites.
    if (primer.size() < 10 || t.size() < 10) return 0;
    // A similarity above 100 becomes 100, and one below 50 becomes 80; for example, 40 becomes 80.
    sim = sim > 100 ? 100 : sim < 50 ? 80 : sim;
    m3 = m3 > 5 ? 2 : m3 < 0 ? 1 : m3;
    // Above 95 % similarity, no 3'-end mismatch is allowed.
    if (sim > 95) m3 = 0;
    const int lt = static_cast<int>(t.size());
    const int lp = static_cast<int>(primer.size());
    // The marks are 1-based, so slot 0 is unused and the vector needs the extra slot.
    std::vector<char> marks(t.size() + 1, 0);
    int32_t count = 0;
    auto mark = [&](int first, int length) {
        for (int x = std::max(first, 1); x < first + length && x <= lt; ++x) marks[x] = 1;
    };
    // Counts equal letters over n columns from offset first. Columns off either template end or
    // past the primer count as mismatches.
    auto matches = [&](std::string_view p, int ps, int ts, int first, int n) {
        int m = 0;
        for (int i = first; i < first + n; ++i) {
            const int tt = ts + i, pp = ps + i;
            m += tt >= 1 && tt <= lt && pp <= lp && t[tt - 1] == p[pp - 1];
        }
        return m;
    };
    auto strand = [&](std::string_view p, bool direct) {
        // Exact copies are counted and marked first, so seeds that fall inside them are skipped
        // later.
        for (size_t q = t.find(p); q != std::string_view::npos; q = t.find(p, q + 1)) {
            ++count;
            mark(static_cast<int>(q) + 1, lp);
        }
        for (int k = 1; k <= lp - 6; ++k) {
            // With lp 20 there are 14 seeds. The direct primer takes s from 14 down to 1; the
            // reverse complement takes s from 1 up. Either way, the seed at the primer's 3' end is
            // tried first.
            const int s = direct ? lp - 6 - k + 1 : k;
            const std::string_view seed = p.substr(static_cast<size_t>(s - 1), 7);
            for (size_t f = t.find(seed); f != std::string_view::npos; f = t.find(seed, f + 1)) {
                const int q = static_cast<int>(f) + 1;
                if (marks[q]) continue;
                // The variable b is where the primer's first letter lies on the template. For
                // example, s 14 found at q 30 gives b 17.
                const int b = q - s + 1;
                int ps = 1, ts = b, length = lp;
                if (direct && b < 1) {
                    // Here the 5' end hangs before the template start. With b -4, the comparison
                    // starts at primer letter 6 against template letter 1, over lp-5 letters.
                    ps = 2 - b, ts = 1, length = lp - 1 + b;
                    if (length <= 7) continue;
                } else if (direct && b + lp - 1 >= lt) {
                    length = s + 6;
                } else if (!direct && b + lp >= lt) {
                    if (lt - b + 1 <= 7) continue;
                    // When lt is 41, b is 21 and lp is 20, length is min(21, 20), which is 20.
                    length = std::min(lt - b + 1, lp);
                }
                // These are the last 7 compared columns for the direct primer and the first 7 for
                // the reverse complement. Matches must exceed 6-m3, so m3 2 allows two mismatches.
                if (matches(p, ps, ts, direct ? length - 7 : 0, 7) <= 6 - m3) continue;
                // For example, 18 of 20 letters is 90 % and passes at 80; at 100, only a full
                // match passes.
                if (100.0 * matches(p, ps, ts, 0, length) / length <= sim - 0.1) continue;
                ++count;
                mark(ts, length);
            }
        }
    };
    strand(primer, true);
    // The reverse complement shares count and marks with the direct pass.
    strand(seq::StrandConvert(primer, seq::kAntiReverse), false);
    return count;
}

std::string Mutate(std::string text, std::mt19937& random, int changes) {
    // A change may write the letter already there, so changes is an upper bound.
    for (int i = 0; i < changes; ++i) text[random() % text.size()] = "acgtn"[random() % 5];
    return text;
}

// Random templates with copies of primers planted on both strands, mutated, near the ends
// too, with a few other letters; many primers and settings on one counter.
TEST(BindingSiteCounter, CountsAsTheRulesOnRandomTemplates) {
    std::mt19937 random(11);
    for (int round = 0; round < 6; ++round) {
        std::string templ;
        for (int i = 0; i < 4000; ++i) templ += "acgt"[random() % 4];
        std::vector<std::string> primers;
        for (int i = 0; i < 40; ++i) {
            const size_t length = 10 + random() % 21;
            primers.push_back(templ.substr(random() % (templ.size() - length), length));
        }
        for (int i = 0; i < 60; ++i) {
            std::string copy = Mutate(primers[random() % primers.size()], random, random() % 5);
            if (random() % 2) copy = seq::StrandConvert(copy, seq::kAntiReverse);
            // Every tenth copy goes at the template start and the next one at its end.
            const size_t at = i % 10 == 0   ? 0
                              : i % 10 == 1 ? templ.size() - copy.size()
                                            : random() % (templ.size() - 40);
            templ.replace(at, copy.size(), copy);
        }
        SeedIndex index(templ);
        BindingSiteCounter counter(index);
        for (size_t i = 0; i < primers.size(); ++i) {
            // Every seventh primer gets one change, so it may no longer match its source.
            const std::string primer = i % 7 == 0 ? Mutate(primers[i], random, 1) : primers[i];
            for (auto [m3, sim] : {std::pair{2, 80.0}, std::pair{0, 70.0}, std::pair{5, 50.0},
                                   std::pair{1, 92.0}, std::pair{3, 100.0}}) {
                const int32_t expected = ReferenceCount(templ, primer, m3, sim);
                ASSERT_EQ(counter.Count(primer, m3, sim), expected)
                    << "round " << round << " primer " << primer << " " << m3 << " " << sim;
                // The fourth argument caps the count.
                ASSERT_EQ(counter.Count(primer, m3, sim, 2), std::min(expected, 2)) << primer;
            }
        }
    }
}

}  // namespace
}  // namespace amplora::oligo
