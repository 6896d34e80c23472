#pragma once
// The letters around a seed, for ruling out seeds of the nucleotide variant that cannot grow
// into a kept string without reading the texts.
#include <cstdint>
#include <string_view>

#include "align/word_index.hpp"
#include "base/large_buffer.hpp"

namespace amplora::align::detail {

// The letters around each word of `wordSize` letters of `text`, [p - 1] for the word at 1-based
// position p, two bits a letter (a, c, g, t: 0..3; purines even, pyrimidines odd): the 8
// letters after the word in bits 0..15 (the first lowest), then the 7 letters before it (the
// nearest lowest); kNoSeedContext when one of them is another letter or lies outside the text.
// Its value for a word is the word's SeedContext.
base::LargeVector<uint32_t> SeedContexts(std::string_view text, int64_t wordSize);
constexpr uint32_t kNoSeedContext = 0x80000000u;

// SeedContext of the word in every slot of `index` (built over `text`), in the order of
// index.Positions(): the occurrences of one word lie side by side.
base::LargeVector<uint32_t> SlotContexts(const WordIndex& index, std::string_view text);
// The same from the text's SeedContexts, `byPosition`.
base::LargeVector<uint32_t> SlotContexts(const WordIndex& index,
                                         const base::LargeVector<uint32_t>& byPosition);
// Writes the SeedContext of slot s to out[s * stride], from `byPosition`.
void SpreadToSlots(const WordIndex& index, const base::LargeVector<uint32_t>& byPosition,
                   uint32_t* out, size_t stride);

namespace context_bits {
constexpr int kBefore = 7;
constexpr int kAfter = 8;
constexpr uint32_t kAfterBits = (1u << (2 * kAfter)) - 1;
constexpr uint32_t kLowBits = 0x55555555u;  // the low bit of every letter

// The letters taken before the first stop of one direction, `letters` pairs of XORed codes
// (the first pair in the lowest bits); -1 when no stop lies among the first letters - 1 (the
// last pair's follower is unknown).
inline int TakenBeforeStop(uint32_t x, int letters) {
    const uint32_t mask = (letters >= 16 ? 0xFFFFFFFFu : (1u << (2 * letters)) - 1);
    x &= mask;
    const uint32_t mismatch = x & kLowBits;              // neither equal nor a transition
    const uint32_t unequal = (x | (x >> 1)) & kLowBits;  // not equal
    const uint32_t stop = mismatch & (unequal >> 2) & (mask >> 2);
    return stop == 0 ? -1 : __builtin_ctz(stop) / 2;
}
}  // namespace context_bits

// True when the seed of two equal words with contexts `a` and `b` surely grows, in the
// nucleotide variant, into `wordSize` + (letters taken forward) + (letters taken backward)
// <= `filterLength` letters however much is covered: each side stops at the first pair that
// is neither equal nor a transition and is not followed (in its direction) by an equal pair.
// False when the contexts do not settle it. Inline: the seed search asks it for most seeds.
inline bool SeedTooShort(uint32_t a, uint32_t b, int64_t wordSize, int64_t filterLength) {
    using namespace context_bits;
    if ((a | b) & kNoSeedContext) return false;
    const uint32_t x = a ^ b;
    const int forward = TakenBeforeStop(x & kAfterBits, kAfter);
    if (forward < 0) return false;
    const int backward = TakenBeforeStop(x >> (2 * kAfter), kBefore);
    return backward >= 0 && wordSize + forward + backward <= filterLength;
}

}  // namespace amplora::align::detail
