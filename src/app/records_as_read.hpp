#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "seq/sequence_table.hpp"

namespace amplora::app {

// A record as a sequence file gives it back: its title (without ">") and its letters.
struct RecordAsRead {
    std::string title;
    std::string letters;
};

// The records of `table`, in its order, as the text they were read from held them. For a FASTA
// `boxText` (the text of the last interpretation, `format` its code): each record's title line
// and the letters of its sequence lines exactly as they stand there (case kept, nothing
// reduced; blanks and line ends are no letters), the title without blanks at its end. For any
// other text, or a table read without the box: the record's name (seq::TitleToName) and its
// stored sequence of `type`.
std::vector<RecordAsRead> RecordsAsRead(const seq::SequenceTable& table, std::string_view boxText,
                                        int32_t format, seq::MoleculeType type);

// `records` as a FASTA file: for each, ">" and its title on one line, then its letters in lines
// of 60, with LF line ends.
std::string FastaText(const std::vector<RecordAsRead>& records);

}  // namespace amplora::app
