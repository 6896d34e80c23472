#include <algorithm>
#include <string>
#include <unordered_set>
#include <utility>

#include "seq/alphabet.hpp"
#include "seq/read_sequences.hpp"
#include "seq/read_support.hpp"

namespace amplora::seq {
namespace {

constexpr std::string_view kSpace = " \t";

// `text` without blanks and tabs at either end.
std::string_view TrimSpace(std::string_view text) {
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The first word of `line` after its leading blanks, and what follows it, trimmed.
std::pair<std::string_view, std::string_view> FirstWord(std::string_view line) {
    const std::string_view rest = TrimSpace(line);
    const size_t end = std::min(rest.find_first_of(kSpace), rest.size());
    return {rest.substr(0, end), TrimSpace(rest.substr(end))};
}

}  // namespace

// The header before the "//" line names the sequences ("Name: alpha  Len: 16 ..."); after it,
// each line of the alignment is a name, one or more blanks and a part of that sequence, in
// blocks of columns parted by blanks (dropped: they are no columns). Lines
// whose first word is no listed name (the column rulers) are passed over; a header without
// names takes the first word of every line that does not start with a blank.
int32_t ReadMsf(std::string_view text, SequenceTable& table) {
    table.Clear();
    reading::RecordsByTitle records(table);
    std::unordered_set<std::string_view> names;
    bool inAlignment = false;
    reading::ForEachLine(text, [&](std::string_view line) {
        if (!inAlignment) {
            const std::string_view start = TrimSpace(line);
            if (start.starts_with("//")) {
                inAlignment = true;
            } else if (start.starts_with("name:")) {
                names.insert(FirstWord(start.substr(5)).first);
            }
            return;
        }
        const auto [name, part] = FirstWord(line);
        if (name.empty() || part.empty()) return;
        if (names.empty() ? line.front() == ' ' || line.front() == '\t' : !names.contains(name)) {
            return;
        }
        // The blanks between blocks of ten columns are layout, not alignment columns.
        std::string columns(part);
        std::erase_if(columns, [](char c) { return c == ' ' || c == '\t'; });
        records.Add(reading::MakeTitle(name), columns);
    });
    for (int32_t i = 1; i <= table.Count(); ++i) {
        std::replace(table[i].Dna.begin(), table[i].Dna.end(), '.', '-');
    }
    return table.Count();
}

}  // namespace amplora::seq
