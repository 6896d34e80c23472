/*
 * Joins each record's title and its DNA or protein sequence into one text, ending each sequence
 * with " \r\n", and records where every title and sequence starts so that a position can be mapped
 * back to its record by binary search.
 */
#include "align/list_text.hpp"

#include <algorithm>

namespace amplora::align {

ListText::ListText(const seq::SequenceTable& table, seq::MoleculeType molecule) : table_(&table) {
    const bool protein = molecule == seq::MoleculeType::Protein;
    size_t size = 0;
    for (const seq::SequenceRecord& record : table) {
        size += record.Title.size() + (protein ? record.Protein : record.Dna).size() + 3;
    }
    text_.reserve(size);
    starts_.reserve(static_cast<size_t>(table.Count()));
    sequenceStarts_.reserve(static_cast<size_t>(table.Count()));
    for (const seq::SequenceRecord& record : table) {
        starts_.push_back(static_cast<int64_t>(text_.size()) + 1);
        text_ += record.Title;
        sequenceStarts_.push_back(static_cast<int64_t>(text_.size()) + 1);
        text_ += protein ? record.Protein : record.Dna;
        text_ += " \r\n";
    }
}

int32_t ListText::RecordAt(int64_t position) const {
    if (position < 1 || position > static_cast<int64_t>(text_.size())) return 0;
    // upper_bound counts the title starts at or before the position, and that count is the 1-based
    // record: with starts {1, 40}, position 39 gives 1 and position 40 gives 2.
    const auto it = std::upper_bound(starts_.begin(), starts_.end(), position);
    return static_cast<int32_t>(it - starts_.begin());
}

}  // namespace amplora::align
