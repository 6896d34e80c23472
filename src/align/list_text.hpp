#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "seq/sequence_table.hpp"

namespace amplora::align {

// The loaded list joined into the one text the alignment search aligns against: for each
// record its `Title` (">" + title + " \r\n") and its sequence text (`Dna`, or `Protein` for
// the protein molecule type), each followed by " \r\n". It reads as alternating title and
// sequence lines. Keeps the table (which must outlive it) and the start of every record so that a
// position is placed without searching the text.
class ListText {
  public:
    ListText(const seq::SequenceTable& table, seq::MoleculeType molecule);

    const std::string& Text() const { return text_; }
    const seq::SequenceTable& Table() const { return *table_; }
    int32_t Count() const { return static_cast<int32_t>(starts_.size()); }

    // The record (1-based) whose title or sequence holds the 1-based `position`; 0 when the
    // position is outside every record.
    int32_t RecordAt(int64_t position) const;

    // 1-based position of the first letter of record `record`'s sequence.
    int64_t SequenceStart(int32_t record) const { return sequenceStarts_[record - 1]; }

  private:
    const seq::SequenceTable* table_;
    std::string text_;
    std::vector<int64_t> starts_;          // 1-based position of each record's title
    std::vector<int64_t> sequenceStarts_;  // 1-based position of each record's sequence
};

}  // namespace amplora::align
