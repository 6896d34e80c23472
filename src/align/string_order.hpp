#pragma once
// Finding strings by their place on side 1, for the drop and chain passes.
#include <cstdint>
#include <limits>
#include <vector>

#include "align/engine_parts.hpp"
#include "base/large_buffer.hpp"

namespace amplora::align::detail {

// The live strings ordered by their start on side 1, so that the strings starting in a window
// of side 1 and reaching past a point are visited without looking at the others. Short strings
// (most of them, in a text compared with itself) are found by scanning the few that start
// close enough before the point; the long ones through a tree of the largest end (start +
// length) of every range of that order.
class StringOrder {
  public:
    static constexpr int64_t kGone = std::numeric_limits<int64_t>::min();

    // Orders `strings`; those with a length not above `alive` start out removed.
    StringOrder(const std::vector<SeedString>& strings, int64_t alive);

    // Takes string `index` out of every later visit.
    void Remove(size_t index);

    // Calls visit(index, string) for each live string with start1 in [firstStart, lastStart]
    // and start1 + length >= minEnd, in no particular order, until visit returns true; returns
    // whether one did. `string` is the string as it was ordered (a live string never changes),
    // read from memory kept in this order.
    template <typename Visitor>
    bool Visit(int64_t firstStart, int64_t lastStart, int64_t minEnd, Visitor&& visit) const {
        const size_t hi = UpperRank(lastStart);
        const size_t lo = LowerRank(std::max(firstStart, minEnd - kShortLength));
        for (size_t r = lo; r < hi; ++r) {
            if (shortEnd_[r] >= minEnd && visit(order_[r], byRank_[r])) return true;
        }
        const size_t longLo = LowerRank(firstStart);
        return longLo < hi && Descend(size_t{1}, size_t{0}, leaves_, longLo, hi, minEnd, visit);
    }

  private:
    // Strings of at most this many letters are short.
    static constexpr int64_t kShortLength = 64;

    size_t LowerRank(int64_t start) const;  // first rank with start1 >= start
    size_t UpperRank(int64_t start) const;  // first rank with start1 > start

    template <typename Visitor>
    bool Descend(size_t node, size_t nodeLo, size_t nodeHi, size_t lo, size_t hi, int64_t minEnd,
                 Visitor& visit) const {
        if (hi <= nodeLo || nodeHi <= lo || longEnd_[node] < minEnd) return false;
        if (nodeHi - nodeLo == 1) return visit(order_[nodeLo], byRank_[nodeLo]);
        const size_t mid = (nodeLo + nodeHi) / 2;
        return Descend(2 * node, nodeLo, mid, lo, hi, minEnd, visit) ||
               Descend(2 * node + 1, mid, nodeHi, lo, hi, minEnd, visit);
    }

    base::LargeVector<size_t> order_;       // string indexes by start1, then index
    base::LargeVector<SeedString> byRank_;  // the strings in that order
    base::LargeVector<int64_t> shortEnd_;   // by rank: the end of a live short string, else kGone
    base::LargeVector<size_t> rank_;        // rank by string index
    base::LargeVector<int64_t> longEnd_;    // tree of the ends of live long strings, 1-based nodes
    // [b]: the first rank whose start1 - minStart_ lies in bucket b, that is at or above
    // b << shift_. About one bucket a string, so the table stays as small as the list even
    // when the strings lie far apart (a short text against a genome).
    base::LargeVector<uint32_t> rankFrom_;
    int64_t minStart_ = 0;
    int shift_ = 0;
    size_t leaves_ = 0;
};

}  // namespace amplora::align::detail
