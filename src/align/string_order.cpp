#include "align/string_order.hpp"

#include <algorithm>

namespace amplora::align::detail {

StringOrder::StringOrder(const std::vector<SeedString>& strings, int64_t alive) {
    const size_t n = strings.size();
    leaves_ = 1;
    while (leaves_ < n) leaves_ <<= 1;
    longEnd_.assign(2 * leaves_, kGone);
    if (n == 0) return;
    // A counting sort by start1 keeps equal starts in index order.
    auto byStart = [](const SeedString& a, const SeedString& b) { return a.start1 < b.start1; };
    minStart_ = std::min_element(strings.begin(), strings.end(), byStart)->start1;
    const int64_t maxStart = std::max_element(strings.begin(), strings.end(), byStart)->start1;
    rankFrom_.assign(static_cast<size_t>(maxStart - minStart_) + 2, 0);
    for (const SeedString& s : strings) ++rankFrom_[static_cast<size_t>(s.start1 - minStart_) + 1];
    for (size_t x = 1; x < rankFrom_.size(); ++x) rankFrom_[x] += rankFrom_[x - 1];
    order_.resize(n);
    byRank_.resize(n);
    rank_.resize(n);
    shortEnd_.assign(n, kGone);
    base::LargeVector<uint32_t> fill(rankFrom_.begin(), rankFrom_.end() - 1);
    for (size_t i = 0; i < n; ++i) {
        const SeedString& s = strings[i];
        const size_t r = fill[static_cast<size_t>(s.start1 - minStart_)]++;
        order_[r] = i;
        byRank_[r] = s;
        rank_[i] = r;
        if (s.length <= alive) continue;
        if (s.length <= kShortLength) {
            shortEnd_[r] = s.start1 + s.length;
        } else {
            longEnd_[leaves_ + r] = s.start1 + s.length;
        }
    }
    for (size_t node = leaves_ - 1; node >= 1; --node) {
        longEnd_[node] = std::max(longEnd_[2 * node], longEnd_[2 * node + 1]);
    }
}

void StringOrder::Remove(size_t index) {
    const size_t r = rank_[index];
    shortEnd_[r] = kGone;
    size_t node = leaves_ + r;
    if (longEnd_[node] == kGone) return;
    longEnd_[node] = kGone;
    for (node /= 2; node >= 1; node /= 2) {
        longEnd_[node] = std::max(longEnd_[2 * node], longEnd_[2 * node + 1]);
    }
}

size_t StringOrder::LowerRank(int64_t start) const {
    if (order_.empty() || start <= minStart_) return 0;
    const int64_t x = start - minStart_;
    if (x >= static_cast<int64_t>(rankFrom_.size())) return order_.size();
    return rankFrom_[static_cast<size_t>(x)];
}

size_t StringOrder::UpperRank(int64_t start) const {
    return start == std::numeric_limits<int64_t>::max() ? order_.size() : LowerRank(start + 1);
}

}  // namespace amplora::align::detail
