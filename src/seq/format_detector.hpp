#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "seq/read_sequences.hpp"

namespace amplora::seq {

// The format detection of a text that may arrive in parts. Each format is told by its
// structure at the starts of lines (letters compared without regard to case, blanks before
// them skipped), never by a word somewhere in the text:
// - FASTA: a ">" anywhere;
// - GenBank: a "LOCUS" line, later an "ORIGIN" line, later a "//" line;
// - EMBL: an "ID   " line, later an "SQ   " line, later a "//" line;
// - MEGA: a first line that starts with "#mega";
// - BLAST report: a "Query" line, later a "Sbjct" line;
// - MSF: a header line that holds "MSF:" and ends with "..", later a "//" line.
// Later formats of this list override earlier ones; plain text when none is found.
class FormatDetector {
  public:
    // The next part of the text.
    void Add(std::string_view part);
    // The format of the text added so far (its last line need not be ended).
    int32_t Format() const;

  private:
    // How far each structure has been found: the number of its lines met, in order.
    struct Progress {
        bool fasta = false;
        bool firstLineSeen = false;
        bool mega = false;
        int genBank = 0;
        int embl = 0;
        int blast = 0;
        int msf = 0;
    };

    // `p` after a line whose start (blanks skipped, lower-cased) is `head` and that ends with
    // ".." when `dots`.
    static Progress AfterLine(Progress p, std::string_view head, bool dots);
    // Adds [begin, end) of the line being read.
    void Extend(std::string_view piece);
    // Ends the line being read.
    void EndLine();

    Progress progress_;
    std::string head_;  // the line's first characters, lower-cased, blanks before them left out
    char last_ = ' ';   // the line's last two characters other than blanks
    char beforeLast_ = ' ';
    bool lineOpen_ = false;  // some of the line has been read
};

}  // namespace amplora::seq
