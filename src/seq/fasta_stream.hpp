#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "seq/format_detector.hpp"
#include "seq/sequence_table.hpp"

namespace amplora::seq {

// Reads a FASTA text that arrives in parts into a table, as ReadSequences reads the whole text
// when it is FASTA, while holding only the record being read. It takes texts whose bytes are
// all ASCII and none NUL, whose first character other than a blank or line end is ">", and that
// hold no
// "/?": for those, the text a file puts into the sequence box is the file's own text (up to
// line ends, which reading drops) and is interpreted unchanged.
class FastaStreamReader {
  public:
    // Empties `table`, which receives the records.
    explicit FastaStreamReader(SequenceTable& table);

    // The next part of the text. False once the text is found not to be one this reader
    // takes (what it read must then be discarded).
    [[nodiscard]] bool Add(std::string_view part);
    // The text ended: stores the last record. True when the table holds what ReadSequences
    // reads from the whole text; false when the text is not one this reader takes, or its
    // format is not FASTA after all (a later keyword made it another).
    [[nodiscard]] bool Finish();

  private:
    bool Check(std::string_view part);

    SequenceTable& table_;
    FormatDetector detector_;
    std::string pending_;  // the record being read, from its ">" on
    int32_t ordinal_ = 0;
    bool started_ = false;  // a ">" has been read
    bool taken_ = true;     // the text so far is one this reader takes
    char last_ = '\0';      // the last character of the text so far
};

}  // namespace amplora::seq
