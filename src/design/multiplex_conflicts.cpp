/*
 * Stores pair conflicts as a square bit matrix packed into 64-bit words. It also maps pair numbers
 * to their sequence groups by binary search over the cumulative ends.
 */
#include "design/multiplex_conflicts.hpp"

#include <algorithm>

namespace amplora::design {

PairConflictTable::PairConflictTable(int32_t pairCount)
    : pairCount_(std::max(pairCount, 0)),
      bits_((static_cast<size_t>(pairCount_) * static_cast<size_t>(pairCount_) + 63) / 64) {}

std::size_t PairConflictTable::BitIndex(int32_t p, int32_t q) const {
    // Row-major order: with 10 pairs, (2, 3) is bit 1 * 10 + 2 = 12.
    return static_cast<size_t>(p - 1) * static_cast<size_t>(pairCount_) +
           static_cast<size_t>(q - 1);
}

void PairConflictTable::Set(int32_t p, int32_t q) {
    for (size_t bit : {BitIndex(p, q), BitIndex(q, p)})
        bits_[bit / 64] |= uint64_t{1} << (bit % 64);
}

bool PairConflictTable::Get(int32_t p, int32_t q) const {
    size_t bit = BitIndex(p, q);
    return (bits_[bit / 64] >> (bit % 64)) & 1U;
}

int32_t MultiplexGroups::GroupOf(int32_t pair) const {
    if (pair < 1 || pair > ends.back()) return 0;
    // The first end not below pair names its group: with ends {0, 3, 5}, pair 4 finds 5 at index
    // 2.
    auto it = std::lower_bound(ends.begin() + 1, ends.end(), pair);
    return static_cast<int32_t>(it - ends.begin());
}

}  // namespace amplora::design
