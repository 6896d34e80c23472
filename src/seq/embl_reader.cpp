#include <string>

#include "seq/alphabet.hpp"
#include "seq/read_sequences.hpp"
#include "seq/read_support.hpp"

namespace amplora::seq {
namespace {

// One EMBL entry as its lines come: the ID line's name, the DE lines and the lines after SQ.
class EmblEntry {
  public:
    explicit EmblEntry(SequenceTable& table) : table_(table) {}

    void Line(std::string_view line) {
        if (inSequence_) {
            if (line.starts_with("//")) {
                Store();
            } else {
                dna_ += line;
                dna_ += "\r\n";
            }
        } else if (line.starts_with("id   ")) {
            if (open_) Store();
            open_ = true;
            const std::string_view rest = TrimBlanks(line.substr(5));
            name_ = rest.substr(0, rest.find_first_of("; "));
        } else if (open_ && line.starts_with("de   ")) {
            if (!description_.empty()) description_ += ' ';
            description_ += TrimBlanks(line.substr(5));
        } else if (open_ && line.starts_with("sq   ")) {
            inSequence_ = true;
        } else if (open_ && line.starts_with("//")) {
            Store();
        }
    }

    // The text ended: an entry without its "//" is stored with what it holds.
    void Finish() {
        if (open_) Store();
    }

  private:
    void Store() {
        std::string title(name_);
        if (!description_.empty()) title += ' ' + description_;
        reading::StoreOwnedRecord(table_, reading::MakeTitle(title), std::move(dna_));
        name_ = {};
        description_.clear();
        dna_.clear();
        open_ = inSequence_ = false;
    }

    SequenceTable& table_;
    std::string_view name_;
    std::string description_;
    std::string dna_;
    bool open_ = false;        // an ID line has started an entry
    bool inSequence_ = false;  // its SQ line has come
};

}  // namespace

int32_t ReadEmbl(std::string_view text, SequenceTable& table) {
    table.Clear();
    EmblEntry entry(table);
    reading::ForEachLine(text, [&](std::string_view line) { entry.Line(line); });
    entry.Finish();
    return table.Count();
}

}  // namespace amplora::seq
