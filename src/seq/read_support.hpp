#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "seq/sequence_table.hpp"

// Small pieces shared by the sequence readers.
namespace amplora::seq::reading {

inline constexpr size_t npos = std::string_view::npos;

// Position of the first `needle` at or after `from`, or npos. Fast on long sequence text.
size_t Find(std::string_view text, std::string_view needle, size_t from);

// Calls `line` with each line of `text`, without its line end (CR LF, LF or CR).
template <typename Line>
void ForEachLine(std::string_view text, Line line) {
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == npos) end = text.size();
        line(text.substr(start, end - start));
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
}

// `text` with the letters A..Z made lower case (the dispatcher's lower-casing), appended.
void AppendLower(std::string& out, std::string_view text);

// A stored title: ">" + `text` + " \r\n".
std::string MakeTitle(std::string_view text);

// Appends a record; when the table is full only the left-out count grows (no copy is made).
void StoreRecord(SequenceTable& table, std::string_view title, std::string_view dna);
// StoreRecord for texts the caller has built.
void StoreOwnedRecord(SequenceTable& table, std::string title, std::string dna);

// Calls `piece(title, dna)` for each piece of FASTA text that starts with ">": a piece is the
// text after a ">" up to the next one, its first line the title (empty when the line is, or
// when the piece has no line end) and the rest its sequence text.
template <typename Piece>
void ForEachFastaPiece(std::string_view text, Piece piece) {
    for (size_t start = 0; start != npos;) {
        const size_t next = text.find('>', start + 1);
        const std::string_view body =
            text.substr(start + 1, next == npos ? npos : next - start - 1);
        const size_t titleEnd = body.find_first_of("\r\n");
        piece(titleEnd == npos ? std::string_view{} : body.substr(0, titleEnd),
              titleEnd == npos ? body : body.substr(titleEnd + 1));
        start = next;
    }
}

// ReadFasta of `text` read lower-cased: the same records as ReadFasta of the lower-cased text,
// each lower-cased as it is stored, without a lower-cased copy of the whole text.
int32_t ReadFastaLowering(std::string_view text, SequenceTable& table);
// The records of FASTA text that starts with ">", lower-cased, appended to `table`; `ordinal`
// counts the pieces read so far (untitled records are named by it).
void StoreLoweredPieces(std::string_view text, SequenceTable& table, int32_t& ordinal);

// Builds the records of the alignment formats, whose lines are gathered by name: a part
// under a title already stored is appended to that record (the first one with the title).
class RecordsByTitle {
  public:
    explicit RecordsByTitle(SequenceTable& table) : table_(table) {}

    // Appends `part` to the record titled `title`, or starts a new record with it. A title
    // that found the table full is counted once as left out; its later parts are dropped.
    void Add(const std::string& title, std::string_view part);

  private:
    SequenceTable& table_;
    std::unordered_map<std::string, int32_t> index_;  // title -> record, 0 when left out
};

}  // namespace amplora::seq::reading
