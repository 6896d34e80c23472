/*
 * Detects a text's format from its blank-trimmed form and hands it to the matching reader. FASTA
 * and plain text are lower-cased record by record while they are stored; the other formats get one
 * lower-cased copy of the whole text, which their reader parses.
 */
#include "seq/read_sequences.hpp"

#include <string>
#include <utility>

#include "seq/alphabet.hpp"
#include "seq/format_detector.hpp"
#include "seq/read_support.hpp"

namespace amplora::seq {

int32_t DetectFormat(std::string_view text) {
    FormatDetector detector;
    detector.Add(text);
    return detector.Format();
}

int32_t ReadSequences(std::string_view text, SequenceTable& table, int32_t& format) {
    // Blanks are no letters: trimming before lower-casing trims the same.
    std::string_view t = TrimBlanks(text);
    format = kPlainText;
    // An empty or all-blank text returns 0 with format plain text and leaves the table as it was.
    if (t.empty()) return 0;
    format = DetectFormat(t);
    if (format == kFasta) return reading::ReadFastaLowering(t, table);
    if (format == kPlainText) {
        table.Clear();
        std::string dna;
        reading::AppendLower(dna, t);
        // Plain text becomes a single record with an empty title and the whole lower-cased text as
        // its sequence.
        reading::StoreOwnedRecord(table, "> \r\n", std::move(dna));
        return table.Count();
    }
    // The readers take a string_view, so this copy must live until the reader returns.
    const std::string lower = ToLower(t);
    switch (format) {
        case kGenBank:
            return ReadGenBank(lower, table);
        case kMega:
            return ReadMega(lower, table);
        case kBlast:
            return ReadBlast(lower, table);
        case kEmbl:
            return ReadEmbl(lower, table);
        // Every code not matched above goes to the MSF reader.
        default:
            return ReadMsf(lower, table);
    }
}

}  // namespace amplora::seq
