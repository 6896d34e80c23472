/*
 * Counts an oligo's letters into the BaseComposition fields through a 256-entry table of pointers
 * to members, then derives the GC, pyrimidine/purine and degenerate figures from those counts.
 * Both constructors fill the counts first and call Derive last, because Derive reads only the
 * counts and the length it is given.
 */
#include "oligo/base_composition.hpp"

#include <array>

namespace amplora::oligo {
namespace {

using Counter = int32_t BaseComposition::*;

// The count field of each letter; null for characters that are counted nowhere.
constexpr std::array<Counter, 256> MakeCounterTable() {
    std::array<Counter, 256> table{};
    table['a'] = &BaseComposition::a;
    table['t'] = &BaseComposition::t;
    table['g'] = &BaseComposition::g;
    table['c'] = &BaseComposition::c;
    table['m'] = &BaseComposition::m;
    table['r'] = &BaseComposition::r;
    table['s'] = &BaseComposition::s;
    table['w'] = &BaseComposition::w;
    table['y'] = &BaseComposition::y;
    table['k'] = &BaseComposition::k;
    table['h'] = &BaseComposition::h;
    table['v'] = &BaseComposition::v;
    table['b'] = &BaseComposition::b;
    table['d'] = &BaseComposition::d;
    table['n'] = &BaseComposition::n;
    table['u'] = &BaseComposition::u;
    table['i'] = &BaseComposition::i;
    return table;
}

constexpr auto kCounters = MakeCounterTable();

}  // namespace

BaseComposition::BaseComposition(std::string_view oligo) {
    for (char letter : oligo) {
        // The cast to unsigned char keeps bytes above 127 from indexing below zero; their entries,
        // like those of upper-case letters, are null.
        Counter counter = kCounters[static_cast<unsigned char>(letter)];
        if (counter != nullptr) ++(this->*counter);
    }
    // The full text length, uncounted characters included, so those characters lower CGPercent.
    Derive(oligo.size());
}

BaseComposition::BaseComposition(const seq::LetterCounts& counts, size_t length) {
    // Each of these letters has a table entry, so the member pointer dereferenced here is never
    // null.
    for (char letter : std::string_view("atgcmrswykhvbdnui")) {
        this->*kCounters[static_cast<unsigned char>(letter)] =
            counts[static_cast<unsigned char>(letter)];
    }
    Derive(length);
}

void BaseComposition::Derive(size_t length) {
    // Worked example: "acgn" has g 1, c 1, n 1, giving 2.5; over length 4 that is a CGPercent of
    // 62.5.
    CGCount = static_cast<float>(g + c + s + 0.66667 * (v + b) + 0.5 * (m + r + y + k + n) +
                                 0.33333 * (h + d));
    if (length > 0) {
        CGPercent = static_cast<float>(double{CGCount} * 100 / static_cast<double>(length));
    }
    if (a + g > 0) PyrPurRatio = static_cast<float>(static_cast<double>(t + c) / (a + g));
    DegenerateCount = m + r + s + w + y + k + h + d + b + n + 2 * v;
}

}  // namespace amplora::oligo
