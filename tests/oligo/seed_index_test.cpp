/*
 * Checks SeedIndex on templates of at least kIndexedLength letters. ForEach must visit each start
 * of a 7-character seed in the same ascending order as repeated find, including for seeds holding
 * n, capitals or punctuation. A second test requires BindingSiteCount to give the same fixed
 * counts from the text and from a SeedIndex. Its cases cover copies on both strands, ends hanging
 * off the template start and degenerate letters.
 */
#include "oligo/seed_index.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "oligo/binding_sites.hpp"
#include "seq/alphabet.hpp"
#include "support/random_dna.hpp"

namespace amplora::oligo {
namespace {

// A template long enough to be indexed: pseudo-random bases with a few other characters.
std::string LongTemplate() {
    std::string text = amplora::testing::RandomDna(99, 3000);
    // These replacements plant seeds with n, punctuation and capitals; the last one ends three
    // letters before the template end.
    text.replace(500, 7, "acgnacg");
    text.replace(900, 4, "-<= ");
    text.replace(2990, 7, "ACGTacg");
    return text;
}

std::vector<size_t> Searched(std::string_view text, std::string_view seed) {
    std::vector<size_t> found;
    for (size_t q = text.find(seed); q != std::string_view::npos; q = text.find(seed, q + 1)) {
        found.push_back(q);
    }
    return found;
}

TEST(SeedIndex, FindsWhatRepeatedSearchesFind) {
    const std::string text = LongTemplate();
    // The checks only reach the index when the template is this long.
    ASSERT_GE(text.size(), SeedIndex::kIndexedLength);
    SeedIndex index(text);
    std::vector<std::string> seeds = {"acgnacg", "ACGTacg", "aaaaaaa", "ttttttt", "-<= acg"};
    // Every thirteenth position gives a seed.
    for (size_t start = 0; start + 7 <= text.size(); start += 13)
        seeds.push_back(text.substr(start, 7));
    for (const std::string& seed : seeds) {
        std::vector<size_t> visited;
        index.ForEach(seed, [&](size_t q) { visited.push_back(q); });
        EXPECT_EQ(visited, Searched(text, seed)) << seed;
    }
}

constexpr const char* kPrimer = "agcttgcatgcctgcaggtc";
// No seven bases of the primer or its reverse complement occur in it.
const std::string kLongFiller(700, 't');

std::string Anti(std::string_view primer) {
    return seq::StrandConvert(primer, seq::kAntiReverse);
}

// Indexed templates count sites as short ones do, at their ends and with other letters too.
TEST(SeedIndex, BindingSitesOnIndexedTemplates) {
    // Position 9 becomes a, giving one inner mismatch.
    const std::string mismatched = std::string(kPrimer).replace(9, 1, "a");
    const std::string degenerate = std::string(kPrimer).replace(4, 1, "n");
    struct Case {
        const char* what;
        std::string templ;
        std::string primer;
        int32_t expected;
    } cases[] = {
        {"one exact copy", kLongFiller + kPrimer + kLongFiller, kPrimer, 1},
        {"two copies", kLongFiller + kPrimer + kLongFiller + kPrimer + kLongFiller, kPrimer, 2},
        {"a copy on the other strand", kLongFiller + Anti(kPrimer) + kLongFiller, kPrimer, 1},
        {"one inner mismatch", kLongFiller + mismatched + kLongFiller, kPrimer, 1},
        {"the 5' end hangs off the template start",
         std::string(kPrimer).substr(5) + kLongFiller + kLongFiller, kPrimer, 1},
        {"the 3' end hangs off the template start",
         Anti(kPrimer).substr(5) + kLongFiller + kLongFiller, kPrimer, 0},
        {"a degenerate letter in both", kLongFiller + degenerate + kLongFiller, degenerate, 1},
        {"a degenerate letter in the primer only", kLongFiller + kPrimer + kLongFiller, degenerate,
         1},
    };
    for (const auto& c : cases) {
        // This assertion keeps every case on an indexed template.
        ASSERT_GE(c.templ.size(), SeedIndex::kIndexedLength) << c.what;
        EXPECT_EQ(BindingSiteCount(c.templ, c.primer, 2, 80), c.expected) << c.what;
        // The same count must come through the SeedIndex overload.
        EXPECT_EQ(BindingSiteCount(SeedIndex(c.templ), c.primer, 2, 80), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace amplora::oligo
