#include "seq/alphabet.hpp"
#include "seq/read_sequences.hpp"
#include "seq/read_support.hpp"

namespace amplora::seq {
namespace {

using reading::npos;

// The first "origin" after `from` that starts a line. A plain word search would also stop at
// feature keys such as "rep_origin" and take the feature table for the sequence.
size_t FindOriginLine(std::string_view text, size_t from) {
    for (size_t o = reading::Find(text, "origin", from); o != npos;
         o = reading::Find(text, "origin", o + 1)) {
        if (o == 0 || text[o - 1] == '\n' || text[o - 1] == '\r') return o;
    }
    return npos;
}

// text[from, to) or empty when the range is reversed.
std::string_view Between(std::string_view text, size_t from, size_t to) {
    return from < to ? text.substr(from, to - from) : std::string_view{};
}

}  // namespace

int32_t ReadGenBank(std::string_view text, SequenceTable& table) {
    table.Clear();
    size_t searchFrom = 0;
    while (true) {
        size_t locus = reading::Find(text, "locus", searchFrom);
        if (locus == npos) break;
        size_t accession = reading::Find(text, "accession", locus + 1);
        if (accession == npos) break;
        size_t version = reading::Find(text, "version", accession + 1);
        if (version == npos) break;
        // The accession text starts 10 characters after the keyword's start; a line break
        // before "version" stays in the title.
        std::string title = reading::MakeTitle(TrimBlanks(Between(text, accession + 10, version)));
        size_t origin = FindOriginLine(text, version + 1);
        size_t end = origin == npos ? npos : reading::Find(text, "//", origin + 1);
        if (end == npos) {
            reading::StoreRecord(table, title, {});
            break;
        }
        // The sequence block ends before the line break that precedes "//".
        std::string_view dna = TrimBlanks(Between(text, origin + 6, end >= 2 ? end - 2 : 0));
        reading::StoreRecord(table, title, dna);
        searchFrom = end + 1;
    }
    return table.Count();
}

}  // namespace amplora::seq
