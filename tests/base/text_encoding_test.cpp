/*
 * Tests the text helpers: DecodeInputText, which keeps well-formed UTF-8 and reads other input as
 * Latin-1, and the UTF-8 routines that measure one sequence, append a code point, count characters
 * and find the byte length of a character prefix.
 */
#include "base/text_encoding.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace amplora::base {
namespace {

TEST(DecodeInputText, KeepsUtf8AndReadsAnythingElseAsLatin1) {
    // Each pair is input and expected output: a leading byte-order mark is removed, and in every
    // malformed case each byte at or above 0x80 comes out as two UTF-8 bytes, just as Latin-1
    // would decode it.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"acgt\r\n", "acgt\r\n"},
        {"5 \xC2\xB5l at 62 \xC2\xB0"
         "C",
         "5 \xC2\xB5l at 62 \xC2\xB0"
         "C"},
        {"\xEF\xBB\xBF>seq1", ">seq1"},                            // byte-order mark dropped
        {"\xB5l \xE9", "\xC2\xB5l \xC3\xA9"},                      // Latin-1 bytes
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                          // overlong form
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},              // surrogate
        {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},  // past U+10FFFF
        {"ab\xE2\x82", "ab\xC3\xA2\xC2\x82"},                      // cut-off sequence at the end
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(DecodeInputText(in), out) << in;
}

TEST(Utf8, SequenceLengthAcceptsOnlyWellFormedSequences) {
    struct Case {
        std::string_view bytes;
        size_t length;
        const char* why;
    };
    const Case cases[] = {
        {"a", 1, "ASCII"},
        {"\xC3\xA9", 2, "e acute"},
        {"\xE2\x82\xAC", 3, "euro sign"},
        {"\xF0\x9F\x98\x80", 4, "a code point past U+FFFF"},
        {"\x80", 0, "a stray continuation byte"},
        {"\xC1\xBF", 0, "overlong two-byte form"},
        {"\xE0\x9F\xBF", 0, "overlong three-byte form"},
        {"\xED\xA0\x80", 0, "a surrogate"},
        {"\xF4\x90\x80\x80", 0, "past U+10FFFF"},
        {"\xE2\x82", 0, "cut short"},
    };
    // The length of the sequence that starts at offset 0, or 0 when it is not well formed, so a
    // caller can tell a bad byte from a real character.
    for (const Case& c : cases) EXPECT_EQ(Utf8SequenceLength(c.bytes, 0), c.length) << c.why;
}

TEST(Utf8, AppendWritesEachLengthOfSequence) {
    std::string out;
    for (char32_t cp : {U'a', U'\u00E9', U'\u20AC', U'\U0001F600'}) AppendUtf8(out, cp);
    EXPECT_EQ(out, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
}

TEST(Utf8, CountsAndCutsByCharacters) {
    const std::string_view text =
        "a\xC3\xA9\xE2\x82\xAC"
        "b";  // a, e acute, euro, b
    // The text has 7 bytes: 1 for "a", 2 for e acute, 3 for the euro sign and 1 for "b".
    EXPECT_EQ(Utf8CharacterCount(text), 4u);
    EXPECT_EQ(Utf8PrefixBytes(text, 0), 0u);
    // Two characters take 1 + 2 = 3 bytes and three take 6; a count of 9, beyond the 4 characters,
    // is clamped to the full 7 bytes.
    EXPECT_EQ(Utf8PrefixBytes(text, 2), 3u);  // never inside a character
    EXPECT_EQ(Utf8PrefixBytes(text, 3), 6u);
    EXPECT_EQ(Utf8PrefixBytes(text, 9), text.size());
}

}  // namespace
}  // namespace amplora::base
