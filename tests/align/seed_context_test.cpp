/*
 * Checks SeedContexts, which packs the letters around each word of a text into a 32-bit code.
 * Fixed cases pin down which letters count and when no context exists. Random texts over many word
 * sizes and lengths are compared with a letter-by-letter reading.
 */
#include "align/seed_context.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace amplora::align::detail {
namespace {

// The context of one word read letter by letter: the 8 letters after it in the low bits (the
// first lowest), the 7 before it above them (the nearest lowest).
uint32_t PlainContext(const std::string& text, int64_t position, int64_t wordSize) {
    // a, c, g and t code 0 to 3 in 2 bits. Any other byte, upper case included, and any position
    // past either end gives kNoSeedContext.
    const std::string letters = "acgt";
    auto code = [&](int64_t p) -> int64_t {
        if (p < 1 || p > static_cast<int64_t>(text.size())) return -1;
        const size_t c = letters.find(text[static_cast<size_t>(p - 1)]);
        return c == std::string::npos ? -1 : static_cast<int64_t>(c);
    };
    uint32_t context = 0;
    // The 8 letters after the word fill bits 0..15; the 7 before it fill bits 16..29, the nearest
    // lowest.
    for (int i = 0; i < 8; ++i) {
        const int64_t c = code(position + wordSize + i);
        if (c < 0) return kNoSeedContext;
        context |= static_cast<uint32_t>(c) << (2 * i);
    }
    for (int j = 0; j < 7; ++j) {
        const int64_t c = code(position - 1 - j);
        if (c < 0) return kNoSeedContext;
        context |= static_cast<uint32_t>(c) << (2 * (8 + j));
    }
    return context;
}

TEST(SeedContexts, LettersAroundTheWordOnly) {
    struct Case {
        std::string text;
        int64_t wordSize, position;
        uint32_t context;
    };
    // In the third case the word "cc" is at 8: its last 'g' gives 0, the final 't' 3 at bit 14,
    // the 'c' six letters back 1 at bit 26, and the first 't' 3 at bit 28.
    const Case cases[] = {
        {"aaaaaaaccgggggggg", 2, 8, 0xAAAAu},
        {"aaaaaaanngggggggg", 2, 8, 0xAAAAu},  // the word's own letters do not count
        {"tcaaaaaccgggggggt", 2, 8, 0x2AAAu | 3u << 14 | 1u << 26 | 3u << 28},
        {"aaaaaaaccggggnggg", 2, 8, kNoSeedContext},
        {"aaanaaaccgggggggg", 2, 8, kNoSeedContext},
        {"aaaaaaaccgggggggg", 2, 1, kNoSeedContext},  // letters before the text
        {"aaaaaaaccgggggggg", 2, 9, kNoSeedContext},  // letters past the text
        {"aaaaaaaCCgggggggg", 2, 8, 0xAAAAu},
        {"aaaaaaAccgggggggg", 2, 8, kNoSeedContext},  // upper case is another byte
    };
    for (const Case& c : cases) {
        const auto contexts = SeedContexts(c.text, c.wordSize);
        ASSERT_GE(contexts.size(), static_cast<size_t>(c.position)) << c.text;
        EXPECT_EQ(contexts[static_cast<size_t>(c.position - 1)], c.context) << c.text;
    }
    // A text shorter than the word has no word positions, hence no contexts.
    EXPECT_TRUE(SeedContexts("acg", 4).empty());
}

TEST(SeedContexts, EqualTheLetterByLetterReading) {
    std::mt19937 rng(71);
    // acgt is repeated so most letters are valid, while n, r and - break the contexts that reach
    // them.
    const std::string alphabet = "acgtacgtacgtacgtnr-";
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    for (int64_t wordSize = 1; wordSize <= 10; ++wordSize) {
        for (size_t length : {0, 5, 15, 16, 17, 30, 400}) {
            std::string text;
            for (size_t i = 0; i < length; ++i) text.push_back(alphabet[pick(rng)]);
            const auto contexts = SeedContexts(text, wordSize);
            // One context per word start; a text shorter than the word gives none.
            const int64_t words = static_cast<int64_t>(length) - wordSize + 1;
            ASSERT_EQ(static_cast<int64_t>(contexts.size()), std::max<int64_t>(words, 0));
            for (int64_t p = 1; p <= words; ++p) {
                EXPECT_EQ(contexts[static_cast<size_t>(p - 1)], PlainContext(text, p, wordSize))
                    << text << " word size " << wordSize << " position " << p;
            }
        }
    }
}

}  // namespace
}  // namespace amplora::align::detail
