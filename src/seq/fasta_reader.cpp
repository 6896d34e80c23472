#include <string>

#include "seq/alphabet.hpp"
#include "seq/read_sequences.hpp"
#include "seq/read_support.hpp"

namespace amplora::seq {
namespace {

using reading::npos;

// Stores a piece's record as read.
bool StoreAsRead(SequenceTable& table, std::string_view title, std::string_view dna) {
    if (!HasSequenceLetters(dna)) return false;
    reading::StoreRecord(table, title, dna);
    return true;
}

// Stores a piece's record lower-cased.
bool StoreLowered(SequenceTable& table, std::string_view title, std::string_view dna) {
    std::string lowerDna;
    reading::AppendLower(lowerDna, dna);
    if (!HasSequenceLetters(lowerDna)) return false;
    std::string lowerTitle;
    reading::AppendLower(lowerTitle, title);
    reading::StoreOwnedRecord(table, std::move(lowerTitle), std::move(lowerDna));
    return true;
}

// Stores the pieces of `text`, which starts with ">" (reading::ForEachFastaPiece): an empty
// title line gives the piece's number, counted on in `ordinal`. `store` keeps a record when its
// sequence holds a sequence letter.
template <typename Store>
void StorePieces(std::string_view text, SequenceTable& table, Store store, int32_t& ordinal) {
    std::string title;
    reading::ForEachFastaPiece(text, [&](std::string_view line, std::string_view dna) {
        ++ordinal;
        title = reading::MakeTitle(line.empty() ? std::string_view(std::to_string(ordinal)) : line);
        store(table, title, dna);
    });
}

// The text before the first ">" is ignored; a text without one is a single untitled record.
template <typename Store>
int32_t ReadPieces(std::string_view text, SequenceTable& table, Store store) {
    table.Clear();
    size_t start = text.find('>');
    if (start == npos) {
        store(table, "> \r\n", text);
        return table.Count();
    }
    int32_t ordinal = 0;
    StorePieces(text.substr(start), table, store, ordinal);
    return table.Count();
}

}  // namespace

int32_t ReadFasta(std::string_view text, SequenceTable& table) {
    return ReadPieces(text, table, StoreAsRead);
}

int32_t reading::ReadFastaLowering(std::string_view text, SequenceTable& table) {
    return ReadPieces(text, table, StoreLowered);
}

void reading::StoreLoweredPieces(std::string_view text, SequenceTable& table, int32_t& ordinal) {
    StorePieces(text, table, StoreLowered, ordinal);
}

}  // namespace amplora::seq
