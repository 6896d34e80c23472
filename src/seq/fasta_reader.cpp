#include <string>

#include "seq/alphabet.hpp"
#include "seq/read_sequences.hpp"
#include "seq/read_support.hpp"

namespace amplora::seq {

using reading::npos;

int32_t ReadFasta(std::string_view text, SequenceTable& table) {
    table.Clear();
    size_t start = text.find('>');
    if (start == npos) {
        if (HasSequenceLetters(text)) reading::StoreRecord(table, "> \r\n", text);
        return table.Count();
    }
    // Piece i is the text between the i-th ">" and the next one; the text before the first
    // ">" is ignored. A piece's first line is its title, the rest its sequence.
    int32_t ordinal = 0;
    while (start != npos) {
        size_t next = text.find('>', start + 1);
        std::string_view piece = text.substr(start + 1, next == npos ? npos : next - start - 1);
        ++ordinal;
        size_t titleEnd = piece.find_first_of("\r\n");
        std::string_view dna = titleEnd == npos ? piece : piece.substr(titleEnd + 1);
        if (HasSequenceLetters(dna)) {
            bool hasTitle = titleEnd != npos && titleEnd > 0;
            std::string title = hasTitle ? reading::MakeTitle(piece.substr(0, titleEnd))
                                         : reading::MakeTitle(std::to_string(ordinal));
            reading::StoreRecord(table, title, dna);
        }
        start = next;
    }
    return table.Count();
}

}  // namespace amplora::seq
