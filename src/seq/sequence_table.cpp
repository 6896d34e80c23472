/*
 * Keeps the capacity rule: Append stores a record only while Count() is below capacity and
 * otherwise adds to leftOut_, which only Clear() resets.
 */
#include "seq/sequence_table.hpp"

namespace amplora::seq {

bool SequenceTable::Append(SequenceRecord record) {
    if (Count() >= capacity_) {
        ++leftOut_;
        return false;
    }
    records_.push_back(std::move(record));
    return true;
}

void SequenceTable::Truncate(int32_t count) {
    if (count >= 0 && count < Count()) records_.resize(static_cast<size_t>(count));
}

void SequenceTable::Clear() {
    records_.clear();
    leftOut_ = 0;
}

}  // namespace amplora::seq
