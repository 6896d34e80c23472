#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace amplora::seq {

// One loaded sequence. `Title` is a ready-to-print line (">" + title text + " \r\n");
// `Dna` the nucleotide text; `Protein` the protein text (empty for alignment formats).
struct SequenceRecord {
    std::string Title;
    std::string Dna;
    std::string Protein;
    // The length of the protein text as the interpretation found it; in DNA mode the text
    // itself is not kept (`Protein` stays empty).
    size_t ProteinLength = 0;
};

// The molecule type chosen in the main window: analyses read `Dna` or `Protein`.
enum class MoleculeType : int32_t { DnaRna = 0, Protein = 1 };

// The sequence table: records 1..Count() (1-based, as printed), with a fixed capacity.
// Records past the capacity are never stored; the table counts how many were left out.
class SequenceTable {
  public:
    static constexpr int32_t kDefaultCapacity = 100000;

    explicit SequenceTable(int32_t capacity = kDefaultCapacity) : capacity_(capacity) {}

    int32_t Count() const { return static_cast<int32_t>(records_.size()); }
    int32_t Capacity() const { return capacity_; }
    // Records that did not fit since the last Clear().
    int32_t LeftOut() const { return leftOut_; }

    // Record i, 1 <= i <= Count().
    SequenceRecord& operator[](int32_t i) { return records_[static_cast<size_t>(i - 1)]; }
    const SequenceRecord& operator[](int32_t i) const {
        return records_[static_cast<size_t>(i - 1)];
    }

    // Appends a record; returns false (and counts it as left out) when the table is full.
    bool Append(SequenceRecord record);
    // Drops records past `count` (count <= Count()).
    void Truncate(int32_t count);
    // Empties the records in use and the left-out count.
    void Clear();

    std::vector<SequenceRecord>::const_iterator begin() const { return records_.begin(); }
    std::vector<SequenceRecord>::const_iterator end() const { return records_.end(); }

  private:
    int32_t capacity_;
    int32_t leftOut_ = 0;
    std::vector<SequenceRecord> records_;
};

}  // namespace amplora::seq
