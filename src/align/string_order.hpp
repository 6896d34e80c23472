#pragma once
// Finding strings by their place on side 1, for the drop and chain passes.
#include <cstdint>
#include <limits>
#include <vector>

#include "align/engine_parts.hpp"

namespace amplora::align::detail {

// The live strings ordered by their start on side 1, with the largest end (start + length)
// of every range of that order, so that the strings starting in a window of side 1 and
// reaching past a point are visited without looking at the others.
class StringOrder {
  public:
    static constexpr int64_t kGone = std::numeric_limits<int64_t>::min();

    // Orders `strings`; those with a length not above `alive` start out removed.
    StringOrder(const std::vector<SeedString>& strings, int64_t alive);

    // Takes string `index` out of every later visit.
    void Remove(size_t index);

    // Calls visit(index) for each live string with start1 in [firstStart, lastStart] and
    // start1 + length >= minEnd, in side-1 order, until visit returns true; returns whether
    // one did.
    template <typename Visitor>
    bool Visit(int64_t firstStart, int64_t lastStart, int64_t minEnd, Visitor&& visit) const {
        const size_t lo = LowerRank(firstStart);
        const size_t hi = UpperRank(lastStart);
        return lo < hi && Descend(size_t{1}, size_t{0}, leaves_, lo, hi, minEnd, visit);
    }

  private:
    size_t LowerRank(int64_t start) const;  // first rank with start1 >= start
    size_t UpperRank(int64_t start) const;  // first rank with start1 > start

    template <typename Visitor>
    bool Descend(size_t node, size_t nodeLo, size_t nodeHi, size_t lo, size_t hi, int64_t minEnd,
                 Visitor& visit) const {
        if (hi <= nodeLo || nodeHi <= lo || maxEnd_[node] < minEnd) return false;
        if (nodeHi - nodeLo == 1) return visit(order_[nodeLo]);
        const size_t mid = (nodeLo + nodeHi) / 2;
        return Descend(2 * node, nodeLo, mid, lo, hi, minEnd, visit) ||
               Descend(2 * node + 1, mid, nodeHi, lo, hi, minEnd, visit);
    }

    std::vector<size_t> order_;    // string indexes by start1, then index
    std::vector<int64_t> starts_;  // start1 by rank
    std::vector<size_t> rank_;     // rank by string index
    std::vector<int64_t> maxEnd_;  // segment tree over ranks, 1-based nodes
    size_t leaves_ = 0;
};

}  // namespace amplora::align::detail
