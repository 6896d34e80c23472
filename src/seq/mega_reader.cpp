#include "seq/alphabet.hpp"
#include "seq/read_sequences.hpp"
#include "seq/read_support.hpp"

namespace amplora::seq {

using reading::npos;

int32_t ReadMega(std::string_view text, SequenceTable& table) {
    table.Clear();
    reading::RecordsByTitle records(table);
    const size_t lastBlank = text.rfind(' ');
    // Data lines are "#", a name, a blank and the sequence; the "#mega" heading is skipped.
    for (size_t from = 5;;) {
        size_t hash = text.find('#', from);
        if (hash == npos) break;
        size_t lineEnd = text.find('\r', hash + 1);
        if (lineEnd == npos || lastBlank == npos || lastBlank < hash) break;
        size_t blank = text.substr(0, lineEnd).find(' ', hash + 1);
        if (blank != npos) {
            // The name keeps its trailing blank, so the title is ">name " + " \r\n".
            std::string title = reading::MakeTitle(text.substr(hash + 1, blank - hash));
            records.Add(title, TrimBlanks(text.substr(blank + 1, lineEnd - blank - 1)));
        }
        from = hash + 1;
    }
    return table.Count();
}

}  // namespace amplora::seq
