#include "align/seed_context.hpp"

#include <algorithm>

#include "seq/base_code.hpp"

namespace amplora::align::detail {
namespace {

constexpr int kBefore = 7;
constexpr int kAfter = 8;
constexpr uint32_t kAfterBits = (1u << (2 * kAfter)) - 1;
constexpr uint32_t kLowBits = 0x55555555u;  // the low bit of every letter

// The letters taken before the first stop of one direction, `letters` pairs of XORed codes
// (the first pair in the lowest bits); -1 when no stop lies among the first letters - 1 (the
// last pair's follower is unknown).
int TakenBeforeStop(uint32_t x, int letters) {
    const uint32_t mask = (letters >= 16 ? 0xFFFFFFFFu : (1u << (2 * letters)) - 1);
    x &= mask;
    const uint32_t mismatch = x & kLowBits;              // neither equal nor a transition
    const uint32_t unequal = (x | (x >> 1)) & kLowBits;  // not equal
    const uint32_t stop = mismatch & (unequal >> 2) & (mask >> 2);
    return stop == 0 ? -1 : __builtin_ctz(stop) / 2;
}

}  // namespace

uint32_t SeedContext(std::string_view text, int64_t position, int64_t wordSize) {
    const int64_t length = static_cast<int64_t>(text.size());
    const int64_t first = position - kBefore;
    const int64_t last = position + wordSize + kAfter - 1;
    if (first < 1 || last > length) return kNoSeedContext;
    uint32_t context = 0;
    for (int i = 0; i < kAfter; ++i) {
        const int code = seq::BaseCode(text[static_cast<size_t>(position + wordSize - 1 + i)]);
        if (code < 0) return kNoSeedContext;
        context |= static_cast<uint32_t>(code) << (2 * i);
    }
    for (int j = 0; j < kBefore; ++j) {
        const int code = seq::BaseCode(text[static_cast<size_t>(position - 2 - j)]);
        if (code < 0) return kNoSeedContext;
        context |= static_cast<uint32_t>(code) << (2 * (kAfter + j));
    }
    return context;
}

base::LargeVector<uint32_t> SeedContexts(std::string_view text, int64_t wordSize) {
    const int64_t words = static_cast<int64_t>(text.size()) - wordSize + 1;
    base::LargeVector<uint32_t> contexts(static_cast<size_t>(std::max<int64_t>(words, 0)));
    for (int64_t p = 1; p <= words; ++p) {
        contexts[static_cast<size_t>(p - 1)] = SeedContext(text, p, wordSize);
    }
    return contexts;
}

base::LargeVector<uint32_t> SlotContexts(const WordIndex& index, std::string_view text) {
    const base::LargeVector<uint32_t> byPosition = SeedContexts(text, index.WordSize());
    const base::LargeVector<uint32_t>& positions = index.Positions();
    base::LargeVector<uint32_t> bySlot(positions.size());
    constexpr size_t kReadAhead = 16;  // the positions of a slot run lie far apart: ask ahead
    for (size_t s = 0; s < positions.size(); ++s) {
        if (s + kReadAhead < positions.size()) {
            __builtin_prefetch(&byPosition[positions[s + kReadAhead] - 1]);
        }
        bySlot[s] = byPosition[positions[s] - 1];
    }
    return bySlot;
}

bool SeedTooShort(uint32_t a, uint32_t b, int64_t wordSize, int64_t filterLength) {
    if ((a | b) & kNoSeedContext) return false;
    const uint32_t x = a ^ b;
    const int forward = TakenBeforeStop(x & kAfterBits, kAfter);
    if (forward < 0) return false;
    const int backward = TakenBeforeStop(x >> (2 * kAfter), kBefore);
    return backward >= 0 && wordSize + forward + backward <= filterLength;
}

}  // namespace amplora::align::detail
