#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace amplora::design {

// `PairConflict`: which two multiplex pairs (numbered 1..pairCount) cannot share a tube
// because their primers form a dimer. Kept as a bit matrix, so any number of pairs fits
// (pairCount² / 8 bytes).
class PairConflictTable {
  public:
    explicit PairConflictTable(int32_t pairCount = 0);

    int32_t PairCount() const { return pairCount_; }
    // Marks pairs p and q (1-based) as conflicting, both ways.
    void Set(int32_t p, int32_t q);
    // True when pairs p and q (1-based) conflict.
    bool Get(int32_t p, int32_t q) const;

  private:
    std::size_t BitIndex(int32_t p, int32_t q) const;

    int32_t pairCount_;
    std::vector<uint64_t> bits_;
};

// The pair groups of a multiplex run: one group per sequence that has combinations, in
// sequence order. `ends[g]` is the number of pairs up to and including group g (`ends[0]`
// is 0), so group g owns pairs ends[g - 1] + 1 .. ends[g].
struct MultiplexGroups {
    std::vector<int32_t> ends{0};

    int32_t GroupCount() const { return static_cast<int32_t>(ends.size()) - 1; }
    int32_t First(int32_t group) const { return ends[static_cast<size_t>(group - 1)] + 1; }
    int32_t Last(int32_t group) const { return ends[static_cast<size_t>(group)]; }
    // The group that owns pair p (1-based); 0 when p is outside every group.
    int32_t GroupOf(int32_t pair) const;
};

}  // namespace amplora::design
