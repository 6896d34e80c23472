#pragma once
// The occurrences of A's words as the seed search reads them: the position of each slot of A's
// index and, for the nucleotide variant, its SeedContext.
#include <cstdint>

#include "align/word_index.hpp"
#include "base/large_buffer.hpp"

namespace amplora::align::detail {

class SlotTable {
  public:
    // Whether the contexts handed to the table are by slot or by 1-based position - 1.
    enum class Order { BySlot, ByPosition };

    // The slots of `index` with the SeedContexts `contexts` (null: none) in `order`; the index,
    // and contexts given by slot, must outlive the table. A walk over the uncovered slots reads
    // them far apart: `sideBySide` keeps each slot's position and context together, so that a
    // slot costs one read from memory instead of two.
    SlotTable(const WordIndex& index, const base::LargeVector<uint32_t>* contexts, Order order,
              bool sideBySide);
    SlotTable(const SlotTable&) = delete;
    SlotTable& operator=(const SlotTable&) = delete;

    uint32_t Size() const { return size_; }
    // The 1-based position of the word in slot s.
    int64_t Position(uint32_t s) const { return positions_[static_cast<size_t>(s) << shift_]; }
    // The SeedContext of slot s (the table has contexts).
    uint32_t Context(uint32_t s) const { return contexts_[static_cast<size_t>(s) << shift_]; }
    // Asks the memory for what Position and Context read for slot s.
    void Prefetch(uint32_t s) const {
        __builtin_prefetch(&positions_[static_cast<size_t>(s) << shift_]);
        if (contexts_ != nullptr && shift_ == 0) __builtin_prefetch(&contexts_[s]);
    }

  private:
    base::LargeVector<uint32_t> own_;  // contexts by slot, or positions and contexts in turn
    const uint32_t* positions_;
    const uint32_t* contexts_ = nullptr;
    int shift_ = 0;  // 1 when side by side
    uint32_t size_;
};

}  // namespace amplora::align::detail
