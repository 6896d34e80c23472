#include "align/seed_context.hpp"

#include <algorithm>

#include "seq/base_code.hpp"

namespace amplora::align::detail {
namespace {

using context_bits::kAfter;
using context_bits::kBefore;
constexpr uint32_t kBeforeBits = (1u << (2 * kBefore)) - 1;

}  // namespace

base::LargeVector<uint32_t> SeedContexts(std::string_view text, int64_t wordSize) {
    const int64_t length = static_cast<int64_t>(text.size());
    const int64_t words = length - wordSize + 1;
    base::LargeVector<uint32_t> contexts(static_cast<size_t>(std::max<int64_t>(words, 0)));
    // Both sides roll along the text: `after` holds the letters read last (the one read last in
    // the highest bits), `before` the letters before the word (the nearest in the lowest bits);
    // each remembers the 1-based position of the last letter it read that is not a, c, g, t.
    uint32_t after = 0;
    uint32_t before = 0;
    int64_t readAfter = wordSize;  // the letters after the words read so far end here
    int64_t otherAfter = 0;
    int64_t otherBefore = 0;
    auto codeOf = [&](int64_t position, int64_t& other) {
        const int code = seq::BaseCode(text[static_cast<size_t>(position - 1)]);
        if (code >= 0) return static_cast<uint32_t>(code);
        other = position;
        return 0u;
    };
    for (int64_t p = 1; p <= words; ++p) {
        const int64_t last = p + wordSize + kAfter - 1;
        for (; readAfter < std::min(last, length); ++readAfter) {
            after = (after >> 2) | codeOf(readAfter + 1, otherAfter) << (2 * (kAfter - 1));
        }
        if (p >= 2) before = ((before << 2) | codeOf(p - 1, otherBefore)) & kBeforeBits;
        const bool inside = p - kBefore >= 1 && last <= length;
        const bool clean = otherAfter < p + wordSize && otherBefore < p - kBefore;
        contexts[static_cast<size_t>(p - 1)] =
            inside && clean ? after | before << (2 * kAfter) : kNoSeedContext;
    }
    return contexts;
}

base::LargeVector<uint32_t> SlotContexts(const WordIndex& index, std::string_view text) {
    return SlotContexts(index, SeedContexts(text, index.WordSize()));
}

base::LargeVector<uint32_t> SlotContexts(const WordIndex& index,
                                         const base::LargeVector<uint32_t>& byPosition) {
    base::LargeVector<uint32_t> bySlot(index.Positions().size());
    SpreadToSlots(index, byPosition, bySlot.data(), 1);
    return bySlot;
}

void SpreadToSlots(const WordIndex& index, const base::LargeVector<uint32_t>& byPosition,
                   uint32_t* out, size_t stride) {
    const base::LargeVector<uint32_t>& positions = index.Positions();
    constexpr size_t kReadAhead = 16;  // the positions of a slot run lie far apart: ask ahead
    for (size_t s = 0; s < positions.size(); ++s) {
        if (s + kReadAhead < positions.size()) {
            __builtin_prefetch(&byPosition[positions[s + kReadAhead] - 1]);
        }
        out[s * stride] = byPosition[positions[s] - 1];
    }
}

}  // namespace amplora::align::detail
