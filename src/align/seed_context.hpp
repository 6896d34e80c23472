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

// True when the seed of two equal words with contexts `a` and `b` surely grows, in the
// nucleotide variant, into `wordSize` + (letters taken forward) + (letters taken backward)
// <= `filterLength` letters however much is covered: each side stops at the first pair that
// is neither equal nor a transition and is not followed (in its direction) by an equal pair.
// False when the contexts do not settle it.
bool SeedTooShort(uint32_t a, uint32_t b, int64_t wordSize, int64_t filterLength);

}  // namespace amplora::align::detail
