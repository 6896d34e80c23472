#include "align/word_index.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace amplora::align {
namespace {

std::string RandomText(std::mt19937& rng, const std::string& alphabet, size_t length) {
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::string text;
    for (size_t i = 0; i < length; ++i) text.push_back(alphabet[pick(rng)]);
    return text;
}

// The 1-based positions of `word` in `text`, overlapping ones included, found letter by letter.
std::vector<uint32_t> PlainPositions(const std::string& text, std::string_view word) {
    std::vector<uint32_t> found;
    for (size_t p = 0; p + word.size() <= text.size(); ++p) {
        if (text.compare(p, word.size(), word) == 0) found.push_back(static_cast<uint32_t>(p + 1));
    }
    return found;
}

// Whatever the letters, every word of the text (and a few it lacks) finds exactly the positions
// a plain search finds, in increasing order, and every position lies in one slot: nucleotide
// texts, nucleotide texts with a few other letters or a run of n (an assembly gap), texts
// mostly of other letters, and word sizes too long for two bits a letter.
TEST(WordIndex, FindsEveryOccurrenceOfEveryWord) {
    std::mt19937 rng(9127);
    const std::string dna = RandomText(rng, "acgt", 4000);
    std::string fewOthers = dna;
    for (size_t p : {17u, 900u, 901u, 2500u}) fewOthers[p] = "nNry"[p % 4];
    std::string gap = dna;
    std::fill(gap.begin() + 1000, gap.begin() + 1120, 'n');
    struct Case {
        const char* name;
        std::string text;
        int64_t wordSize;
    };
    const Case cases[] = {
        {"nucleotides", dna, 5},
        {"a few other letters", fewOthers, 5},
        {"a gap of n", gap, 4},
        {"protein", RandomText(rng, "acdefghiklmnpqrstvwy", 3000), 3},
        {"one other letter in three", RandomText(rng, "acgtacgtn", 3000), 4},
        {"long words", fewOthers, 12},
        {"shorter than a word", "acg", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WordIndex index(c.text, c.wordSize);
        const auto k = static_cast<size_t>(c.wordSize);
        std::vector<std::string> words = {"nnnnnnnnnnnn", "wwwwwwwwwwww", "acgtacgtacgt"};
        for (std::string& w : words) w.resize(k);
        for (size_t p = 0; p + k <= c.text.size(); ++p) words.push_back(c.text.substr(p, k));
        for (const std::string& word : words) {
            const auto [first, last] = index.WordSlots(index.WordKeys(word)[0], word);
            const std::vector<uint32_t> slots(index.Positions().begin() + first,
                                              index.Positions().begin() + last);
            ASSERT_EQ(slots, PlainPositions(c.text, word)) << "word " << word;
        }
        std::vector<uint32_t> all(index.Positions().begin(), index.Positions().end());
        std::sort(all.begin(), all.end());
        std::vector<uint32_t> expected(c.text.size() >= k ? c.text.size() - k + 1 : 0);
        for (size_t i = 0; i < expected.size(); ++i) expected[i] = static_cast<uint32_t>(i + 1);
        EXPECT_EQ(all, expected);
    }
}

}  // namespace
}  // namespace amplora::align
