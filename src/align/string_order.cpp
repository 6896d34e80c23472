/*
 * Orders seed strings by start on side 1 and keeps, by rank, the ends of live short strings plus a
 * max-end tree over live long ones, for the templated visits in the header. The constructor builds
 * everything once; Remove only clears entries, and LowerRank and UpperRank map a start to a rank
 * through buckets of start1 - minStart_.
 */
#include "align/string_order.hpp"

#include <algorithm>

namespace amplora::align::detail {

StringOrder::StringOrder(const std::vector<SeedString>& strings, int64_t alive) {
    const size_t n = strings.size();
    // leaves_ is the smallest power of two at least n (5 gives 8), so rank r is leaf leaves_ + r
    // and node k has children 2k and 2k + 1.
    leaves_ = 1;
    while (leaves_ < n) leaves_ <<= 1;
    longEnd_.assign(2 * leaves_, kGone);
    if (n == 0) return;
    // A counting sort by bucket of start1 keeps equal starts in index order; the few strings
    // sharing a bucket are then put in start1 (then index) order.
    auto byStart = [](const SeedString& a, const SeedString& b) { return a.start1 < b.start1; };
    minStart_ = std::min_element(strings.begin(), strings.end(), byStart)->start1;
    const int64_t maxStart = std::max_element(strings.begin(), strings.end(), byStart)->start1;
    const uint64_t span = static_cast<uint64_t>(maxStart - minStart_);
    shift_ = 0;
    while ((span >> shift_) > 2 * n) ++shift_;
    const size_t buckets = static_cast<size_t>(span >> shift_) + 1;
    auto bucketOf = [&](const SeedString& s) {
        return static_cast<size_t>(static_cast<uint64_t>(s.start1 - minStart_) >> shift_);
    };
    rankFrom_.assign(buckets + 1, 0);
    for (const SeedString& s : strings) ++rankFrom_[bucketOf(s) + 1];
    // Prefix sums: rankFrom_[b] is now the first rank of bucket b, and the last entry is n.
    for (size_t b = 1; b < rankFrom_.size(); ++b) rankFrom_[b] += rankFrom_[b - 1];
    order_.resize(n);
    base::LargeVector<uint32_t> fill(rankFrom_.begin(), rankFrom_.end() - 1);
    for (size_t i = 0; i < n; ++i) order_[fill[bucketOf(strings[i])]++] = i;
    // At shift 0 each bucket holds one start1 value, so the stable counting sort is already in
    // start1-then-index order.
    if (shift_ > 0) {
        auto before = [&](size_t x, size_t y) {
            return strings[x].start1 < strings[y].start1 ||
                   (strings[x].start1 == strings[y].start1 && x < y);
        };
        for (size_t b = 0; b < buckets; ++b) {
            if (rankFrom_[b + 1] - rankFrom_[b] > 1) {
                std::sort(order_.begin() + rankFrom_[b], order_.begin() + rankFrom_[b + 1], before);
            }
        }
    }
    byRank_.resize(n);
    rank_.resize(n);
    shortEnd_.assign(n, kGone);
    for (size_t r = 0; r < n; ++r) {
        const size_t i = order_[r];
        const SeedString& s = strings[i];
        byRank_[r] = s;
        rank_[i] = r;
        // Strings no longer than alive get no end at all and are never visited.
        if (s.length <= alive) continue;
        if (s.length <= kShortLength) {
            shortEnd_[r] = s.start1 + s.length;
        } else {
            longEnd_[leaves_ + r] = s.start1 + s.length;
        }
    }
    // Each inner node takes its larger child; the loop stops once node wraps to 0.
    for (size_t node = leaves_ - 1; node >= 1; --node) {
        longEnd_[node] = std::max(longEnd_[2 * node], longEnd_[2 * node + 1]);
    }
}

void StringOrder::Remove(size_t index) {
    const size_t r = rank_[index];
    shortEnd_[r] = kGone;
    size_t node = leaves_ + r;
    // Short, dead or already removed strings never touched the tree, so it stays unchanged.
    if (longEnd_[node] == kGone) return;
    longEnd_[node] = kGone;
    for (node /= 2; node >= 1; node /= 2) {
        longEnd_[node] = std::max(longEnd_[2 * node], longEnd_[2 * node + 1]);
    }
}

size_t StringOrder::LowerRank(int64_t start) const {
    // No string starts before minStart_.
    if (order_.empty() || start <= minStart_) return 0;
    const uint64_t bucket = static_cast<uint64_t>(start - minStart_) >> shift_;
    if (bucket + 1 >= rankFrom_.size()) return order_.size();
    const auto first = byRank_.begin() + rankFrom_[static_cast<size_t>(bucket)];
    // Starts 3 and 5 give rankFrom_ {0,1,1,2}; start 4 falls in the empty bucket 1, whose first
    // rank, 1, is the answer.
    if (shift_ == 0) return static_cast<size_t>(first - byRank_.begin());
    const auto last = byRank_.begin() + rankFrom_[static_cast<size_t>(bucket) + 1];
    const auto it = std::partition_point(first, last,
                                         [start](const SeedString& s) { return s.start1 < start; });
    return static_cast<size_t>(it - byRank_.begin());
}

size_t StringOrder::UpperRank(int64_t start) const {
    // Testing the largest value first keeps start + 1 from overflowing.
    return start == std::numeric_limits<int64_t>::max() ? order_.size() : LowerRank(start + 1);
}

}  // namespace amplora::align::detail
