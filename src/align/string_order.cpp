#include "align/string_order.hpp"

#include <algorithm>
#include <numeric>

namespace amplora::align::detail {

StringOrder::StringOrder(const std::vector<SeedString>& strings, int64_t alive) {
    order_.resize(strings.size());
    std::iota(order_.begin(), order_.end(), size_t{0});
    std::stable_sort(order_.begin(), order_.end(),
                     [&](size_t x, size_t y) { return strings[x].start1 < strings[y].start1; });
    leaves_ = 1;
    while (leaves_ < strings.size()) leaves_ <<= 1;
    starts_.resize(strings.size());
    rank_.resize(strings.size());
    maxEnd_.assign(2 * leaves_, kGone);
    for (size_t r = 0; r < order_.size(); ++r) {
        const SeedString& s = strings[order_[r]];
        starts_[r] = s.start1;
        rank_[order_[r]] = r;
        if (s.length > alive) maxEnd_[leaves_ + r] = s.start1 + s.length;
    }
    for (size_t node = leaves_ - 1; node >= 1; --node) {
        maxEnd_[node] = std::max(maxEnd_[2 * node], maxEnd_[2 * node + 1]);
    }
}

void StringOrder::Remove(size_t index) {
    size_t node = leaves_ + rank_[index];
    maxEnd_[node] = kGone;
    for (node /= 2; node >= 1; node /= 2) {
        maxEnd_[node] = std::max(maxEnd_[2 * node], maxEnd_[2 * node + 1]);
    }
}

size_t StringOrder::LowerRank(int64_t start) const {
    return static_cast<size_t>(std::lower_bound(starts_.begin(), starts_.end(), start) -
                               starts_.begin());
}

size_t StringOrder::UpperRank(int64_t start) const {
    return static_cast<size_t>(std::upper_bound(starts_.begin(), starts_.end(), start) -
                               starts_.begin());
}

}  // namespace amplora::align::detail
