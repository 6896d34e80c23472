#include <algorithm>

#include "seq/alphabet.hpp"
#include "seq/read_sequences.hpp"
#include "seq/read_support.hpp"

namespace amplora::seq {
namespace {

using reading::npos;

// The last line feed at or before a position; positions asked for never go back, so the
// text is scanned once.
class LineStarts {
  public:
    explicit LineStarts(std::string_view text) : text_(text) {}
    size_t LastLineFeedUpTo(size_t pos) {
        for (; scanned_ <= pos && scanned_ < text_.size(); ++scanned_) {
            if (text_[scanned_] == '\n') lastLineFeed_ = scanned_;
        }
        return lastLineFeed_;
    }

  private:
    std::string_view text_;
    size_t scanned_ = 0;
    size_t lastLineFeed_ = npos;
};

}  // namespace

int32_t ReadMsf(std::string_view text, SequenceTable& table) {
    table.Clear();
    size_t slashes = reading::Find(text, "//", 0);
    if (slashes == npos) return 0;
    size_t q = text.find('\n', slashes);
    reading::RecordsByTitle records(table);
    LineStarts lines(text);
    // Each alignment line is a name, a run of four blanks and the sequence part.
    while (q != npos) {
        size_t gap = reading::Find(text, "    ", q + 5);
        if (gap == npos) break;
        size_t lineFeed = lines.LastLineFeedUpTo(gap);
        if (lineFeed == npos) break;
        std::string title =
            reading::MakeTitle(TrimBlanks(text.substr(lineFeed + 1, gap - lineFeed - 1)));
        // The part ends at the carriage return of the line that holds the gap.
        size_t lineEnd = text.find('\r', gap);
        if (lineEnd == npos) {
            reading::StoreRecord(table, title, {});
            break;
        }
        records.Add(title, TrimBlanks(text.substr(gap + 4, lineEnd - gap - 4)));
        q = lineEnd;
    }
    for (int32_t i = 1; i <= table.Count(); ++i) {
        std::replace(table[i].Dna.begin(), table[i].Dna.end(), '.', '-');
    }
    return table.Count();
}

}  // namespace amplora::seq
