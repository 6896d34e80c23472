#include <string>
#include <vector>

#include "seq/alphabet.hpp"
#include "seq/read_sequences.hpp"
#include "seq/read_support.hpp"

namespace amplora::seq {
namespace {

using reading::npos;

// Finds the first carriage return at or after a position; positions asked for never go back,
// so a line full of ">" is scanned once.
class CarriageReturns {
  public:
    explicit CarriageReturns(std::string_view text) : text_(text) {}
    size_t After(size_t pos) {
        if (!known_ || pos < asked_ || (last_ != npos && last_ < pos)) {
            last_ = text_.find('\r', pos);
            known_ = true;
        }
        asked_ = pos;
        return last_;
    }

  private:
    std::string_view text_;
    bool known_ = false;
    size_t last_ = npos;
    size_t asked_ = 0;
};

// The subject lines of one hit's block: " \r\n" + each Sbjct line's content, then " \r\n".
std::string SubjectLines(std::string_view block) {
    std::string dna;
    CarriageReturns returns(block);
    for (size_t q = reading::Find(block, "sbjct", 0); q != npos;
         q = reading::Find(block, "sbjct", q + 1)) {
        size_t lineEnd = returns.After(q + 5);
        if (lineEnd == npos) break;
        dna += " \r\n";
        if (q + 6 < lineEnd) dna += TrimBlanks(block.substr(q + 6, lineEnd - q - 6));
    }
    dna += " \r\n";
    return dna;
}

}  // namespace

int32_t ReadBlast(std::string_view text, SequenceTable& table) {
    table.Clear();
    if (text.empty()) return 0;
    const size_t last = text.size() - 1;
    // marks[i]: the carriage return ending hit i's title line, where its block starts (npos
    // when there is none); the entry after the stored hits bounds the last block.
    std::vector<size_t> marks;
    CarriageReturns returns(text);
    for (size_t g = text.find('>'); g != npos; g = text.find('>', g + 1)) {
        size_t lineEnd = returns.After(g);
        if (table.Count() >= table.Capacity()) {
            if (marks.size() == static_cast<size_t>(table.Count())) marks.push_back(lineEnd);
            table.Append({});
            continue;
        }
        std::string_view title = lineEnd == npos ? text.substr(g, 1) : text.substr(g, lineEnd - g);
        table.Append({std::string(title), {}, {}});
        marks.push_back(lineEnd);
    }
    if (table.Count() == 0 && table.LeftOut() == 0) {
        // A report without hit titles: its subject lines are gathered under one title.
        table.Append({">sbjct", {}, {}});
        marks.push_back(0);
    }
    const size_t hits = static_cast<size_t>(table.Count());
    for (size_t i = 0; i < hits; ++i) {
        size_t start = marks[i];
        // A hit whose title line has no carriage return has no block.
        if (start == npos) {
            table[static_cast<int32_t>(i + 1)].Dna = " \r\n";
            continue;
        }
        size_t end = i + 1 < marks.size() && marks[i + 1] != npos ? marks[i + 1] : last;
        table[static_cast<int32_t>(i + 1)].Dna = SubjectLines(text.substr(start, end - start + 1));
    }
    return table.Count();
}

}  // namespace amplora::seq
