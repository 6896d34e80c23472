/*
 * Recovers records as the text they were read from held them. For FASTA box text, FastaAsRead
 * walks the pieces again and keeps each piece's letters as they stand. When it does not find
 * exactly as many records as the table holds, RecordsAsRead uses the table's names and stored
 * sequences instead. FastaText writes records back out in 60-letter lines.
 */
#include "app/records_as_read.hpp"

#include <algorithm>

#include "seq/alphabet.hpp"
#include "seq/read_sequences.hpp"
#include "seq/read_support.hpp"

namespace amplora::app {
namespace {

constexpr size_t kLineLength = 60;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The records of FASTA `text` that the reader keeps (those whose sequence holds a sequence
// letter), up to `count` of them, as the text holds them.
std::vector<RecordAsRead> FastaAsRead(std::string_view text, const seq::SequenceTable& table) {
    std::vector<RecordAsRead> records;
    // Text before the first '>' is skipped; text with no '>' yields no records, which sends
    // RecordsAsRead to the table.
    const size_t first = text.find('>');
    if (first == std::string_view::npos) return records;
    std::string lowered;
    seq::reading::ForEachFastaPiece(text.substr(first), [&](std::string_view title,
                                                            std::string_view dna) {
        lowered.clear();
        seq::reading::AppendLower(lowered, dna);
        // The lowered copy serves only this test; the record keeps the original case. Pieces
        // without sequence letters are skipped, as the table holds no record for them.
        if (!seq::HasSequenceLetters(lowered)) return;
        // Pieces beyond the table's count are ignored; the callback returns, since it cannot stop
        // the walk.
        if (records.size() >= static_cast<size_t>(table.Count())) return;
        RecordAsRead record;
        const size_t end = title.find_last_not_of(" \t");
        // A blank title takes the name of the table record at the same position, the 1-based index
        // records.size() + 1.
        record.title = end == std::string_view::npos
                           ? seq::TitleToName(table[static_cast<int32_t>(records.size()) + 1].Title)
                           : std::string(title.substr(0, end + 1));
        record.letters.reserve(dna.size());
        for (const char c : dna) {
            if (!IsSpace(c)) record.letters += c;
        }
        records.push_back(std::move(record));
    });
    return records;
}

}  // namespace

std::vector<RecordAsRead> RecordsAsRead(const seq::SequenceTable& table, std::string_view boxText,
                                        int32_t format, seq::MoleculeType type) {
    if (format == seq::kFasta) {
        std::vector<RecordAsRead> records = FastaAsRead(boxText, table);
        // A count mismatch, for example 2 pieces for a 3-record table, discards the FASTA records.
        if (records.size() == static_cast<size_t>(table.Count())) return records;
    }
    std::vector<RecordAsRead> records;
    for (const seq::SequenceRecord& record : table) {
        records.push_back({seq::TitleToName(record.Title),
                           type == seq::MoleculeType::Protein ? record.Protein : record.Dna});
    }
    return records;
}

std::string FastaText(const std::vector<RecordAsRead>& records) {
    std::string text;
    for (const RecordAsRead& record : records) {
        text += '>';
        text += record.title;
        text += '\n';
        for (size_t at = 0; at < record.letters.size(); at += kLineLength) {
            // An append that runs past the end takes only what is left, so 130 letters give lines
            // of 60, 60 and 10.
            text.append(record.letters, at, kLineLength);
            text += '\n';
        }
    }
    return text;
}

}  // namespace amplora::app
