#pragma once
#include <cstdint>
#include <string_view>

#include "seq/sequence_table.hpp"

namespace amplora::seq {

// The input format the dispatcher recognises; 3..5 are the alignment formats, whose records
// are stored as read, without alphabet reduction. EMBL came last and took the next code.
enum SequenceFormat : int32_t {
    kPlainText = 0,
    kFasta = 1,
    kGenBank = 2,
    kMega = 3,
    kBlast = 4,
    kMsf = 5,
    kEmbl = 6,
};

// True for MEGA, BLAST report and MSF.
inline bool IsAlignmentFormat(int32_t format) {
    return format >= kMega && format <= kMsf;
}

// The format of a text, told by its structure at line starts (FormatDetector); plain text
// when none is found.
int32_t DetectFormat(std::string_view text);

// Lower-cases and blank-trims `text`, detects its format (written to `format`) and fills
// `table` with its records (FASTA and plain text are lower-cased record by record). Returns the
// number of records stored; an empty text returns 0, sets format 0 and leaves the table untouched.
// Records past the table's capacity are left out and counted by the table.
int32_t ReadSequences(std::string_view text, SequenceTable& table, int32_t& format);

// The format readers. Each empties `table`, fills it from lower-case text and returns the
// number of records stored. Line ends are expected as CR LF.
int32_t ReadFasta(std::string_view text, SequenceTable& table);
int32_t ReadGenBank(std::string_view text, SequenceTable& table);
int32_t ReadMega(std::string_view text, SequenceTable& table);
int32_t ReadBlast(std::string_view text, SequenceTable& table);
int32_t ReadMsf(std::string_view text, SequenceTable& table);
int32_t ReadEmbl(std::string_view text, SequenceTable& table);

}  // namespace amplora::seq
