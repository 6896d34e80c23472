/*
 * The constructor picks one of four layouts for the slot table. Without contexts only positions
 * are read. Contexts given by slot are borrowed. Contexts given by position are spread into an
 * owned by-slot array. With sideBySide, each slot's position and context are interleaved in own_
 * and read with shift_ 1.
 */
#include "align/slot_table.hpp"

#include "align/seed_context.hpp"

namespace amplora::align::detail {

SlotTable::SlotTable(const WordIndex& index, const base::LargeVector<uint32_t>* contexts,
                     Order order, bool sideBySide)
    : positions_(index.Positions().data()), size_(static_cast<uint32_t>(index.Positions().size())) {
    if (contexts == nullptr) return;
    if (!sideBySide) {
        if (order == Order::BySlot) {
            contexts_ = contexts->data();
        } else {
            own_ = SlotContexts(index, *contexts);
            contexts_ = own_.data();
        }
        return;
    }
    const base::LargeVector<uint32_t>& positions = index.Positions();
    own_.resize(2 * positions.size());
    // own_[2s] holds the position and own_[2s + 1] the context. With shift_ 1, Position(s) reads
    // index 2s, and Context(s) reads 2s from a base one entry later.
    for (size_t s = 0; s < positions.size(); ++s) own_[2 * s] = positions[s];
    if (order == Order::BySlot) {
        for (size_t s = 0; s < positions.size(); ++s) own_[2 * s + 1] = (*contexts)[s];
    } else {
        // Stride 2 writes each context into the odd entries, beside its slot's position.
        SpreadToSlots(index, *contexts, own_.data() + 1, 2);
    }
    positions_ = own_.data();
    contexts_ = own_.data() + 1;
    shift_ = 1;
}

}  // namespace amplora::align::detail
