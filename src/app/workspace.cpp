/*
 * Holds the main window's state without widgets and runs the three ways text becomes a sequence
 * table. Box edits go through SetBoxText to PasteData, which reads the whole box and passes the
 * record count to Describe for notes and alphabet reduction. InterpretStream fills the table from
 * a FASTA stream in parts. LoadToMemory skips the box and feeds lines through LineLoader.
 * OpenSpecial set to 1 keeps box changes from re-reading the table, and EditOrNot set to 0 stops
 * PasteData altogether.
 */
#include "app/workspace.hpp"

#include <istream>
#include <memory>

#include "app/example_sequence.hpp"
#include "app/load_input.hpp"
#include "app/read_bytes.hpp"
#include "app/rtf_text.hpp"
#include "base/line_ends.hpp"
#include "base/text_encoding.hpp"
#include "seq/alphabet.hpp"
#include "seq/fasta_stream.hpp"
#include "seq/protein_check.hpp"
#include "seq/read_sequences.hpp"
#include "seq/read_support.hpp"

namespace amplora::app {
namespace {

// The size of the parts InterpretStream reads.
constexpr size_t kStreamPart = size_t{1} << 20;

// Builds a new string so each match costs one append, and searching resumes after the matched
// text. Example: "a/?b/?" with "/?" → "-x" gives "a-xb-x".
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    size_t start = 0;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start);
        out += to;
        start = at + from.size();
    }
    out.append(text, start);
    text = std::move(out);
}

// The line reader of "Load to Memory": trimmed, lower-cased lines; a line holding ">"
// starts a record, other lines are appended to the current one.
class LineLoader {
  public:
    explicit LineLoader(seq::SequenceTable& table) : table_(table) {}

    void Read(std::istream& in) {
        std::string line;
        while (std::getline(in, line)) {
            // A lone CR also ends a line.
            size_t start = 0;
            // Example: the getline result "acg\rtt" gives AddLine("acg") then AddLine("tt"); a CR
            // LF line leaves an empty last piece, which AddLine drops.
            for (size_t cr = line.find('\r'); cr != std::string::npos;
                 cr = line.find('\r', start)) {
                AddLine(std::string_view(line).substr(start, cr - start));
                start = cr + 1;
            }
            AddLine(std::string_view(line).substr(start));
        }
    }

    int64_t TotalLength() const { return total_; }

  private:
    void AddLine(std::string_view raw) {
        std::string decoded = base::DecodeInputText(std::string(raw));
        std::string line = seq::ToLower(seq::TrimBlanks(decoded));
        if (line.empty()) return;
        // A ">" anywhere in the line starts a record. `fits` is taken before storing: when the
        // table is full the record is left out and current_ becomes 0, so its lines are dropped
        // instead of joining the last stored record.
        if (line.find('>') != std::string::npos) {
            bool fits = table_.Count() < table_.Capacity();
            seq::reading::StoreRecord(table_, line + " \r\n", {});
            current_ = fits ? table_.Count() : 0;
        } else if (current_ > 0) {
            table_[current_].Dna += line;
            // Only sequence lines count toward the total length; titles do not.
            total_ += static_cast<int64_t>(line.size());
        }
    }

    seq::SequenceTable& table_;
    int32_t current_ = 0;  // the record lines go to; 0 before the first title or when left out
    int64_t total_ = 0;
};

}  // namespace

Workspace::Workspace(int32_t capacity) : table_(capacity), hintText_(kDnaHint) {
    status_.Panel2 = kF12Hint;
}

void Workspace::SetBoxText(std::string text) {
    boxText_ = std::move(text);
    // While the table holds a "Load to Memory" result, a box change must not overwrite it.
    if (OpenSpecial != 1) PasteData();
}

void Workspace::SetMoleculeType(seq::MoleculeType type) {
    moleculeType_ = type;
    hintText_ = type == seq::MoleculeType::Protein ? kProteinHint : kDnaHint;
    PasteData();
}

void Workspace::PasteData() {
    // With interpretation off, the table and format keep what the last run produced.
    if (EditOrNot != 1) return;
    table_.Clear();
    format_ = seq::kPlainText;
    if (boxText_.empty()) return;
    // The box is rewritten with the tags; interpreting the new text is this same run.
    if (boxText_.find("/?") != std::string::npos) ReplaceAll(boxText_, "/?", comline);
    Describe(seq::ReadSequences(boxText_, table_, format_));
}

bool Workspace::InterpretStream(std::istream& in) {
    if (EditOrNot != 1) return false;
    OpenSpecial = 0;
    boxText_.clear();
    format_ = seq::kPlainText;
    seq::FastaStreamReader reader(table_);
    // One 1 MiB buffer is reused; gcount gives the length of the short final read. The loop ends
    // when the reader refuses a part or the stream runs out.
    std::string part(kStreamPart, '\0');
    bool taken = true;
    while (taken && in) {
        in.read(part.data(), static_cast<std::streamsize>(part.size()));
        taken = reader.Add(std::string_view(part).substr(0, static_cast<size_t>(in.gcount())));
    }
    // A short last read sets failbit and eofbit but not badbit, so only a real read error counts
    // as a failure here. The table is emptied so that no partial result remains.
    if (!taken || in.bad() || !reader.Finish()) {
        table_.Clear();
        return false;
    }
    format_ = seq::kFasta;
    Describe(table_.Count());
    return true;
}

void Workspace::Describe(int32_t count) {
    // Checked only for DNA & RNA with at least one record, so switching to protein clears the
    // note.
    looksLikeProtein_ =
        count > 0 && moleculeType_ == seq::MoleculeType::DnaRna && seq::LooksLikeProtein(table_);
    ShowNotes();
    // ShowNotes runs even for zero records, so that a stale note from the previous run is cleared.
    if (count == 0) return;
    if (seq::IsAlignmentFormat(format_)) {
        DescribeAlignment(table_, moleculeType_, status_);
    } else {
        ReduceRecords(table_, moleculeType_, status_);
    }
}

void Workspace::ShowNotes() {
    // The left-out count takes priority over the protein note. noteShown_ makes sure panel 3 is
    // cleared only when it holds one of these notes, never other text.
    if (table_.LeftOut() > 0) {
        status_.Panel3 = std::to_string(table_.LeftOut()) +
                         " sequences left out: the sequence table holds at most " +
                         std::to_string(table_.Capacity());
        noteShown_ = true;
    } else if (looksLikeProtein_) {
        status_.Panel3 = kProteinNote;
        noteShown_ = true;
    } else if (noteShown_) {
        status_.Panel3.clear();
        noteShown_ = false;
    }
}

void Workspace::OpenText(std::string_view fileBytes, const std::string& path) {
    OpenOwnedText(std::string(fileBytes), path);
}

void Workspace::OpenOwnedText(std::string fileBytes, const std::string& path) {
    OpenSpecial = 0;
    // Interpreting an empty box first clears the old table and notes before the new path is shown
    // and the new text is read.
    SetBoxText({});
    status_.SecondPanel2 = path;
    SetBoxText(BoxTextFromOwnedBytes(std::move(fileBytes)));
}

bool Workspace::OpenFile(const std::string& path, std::string& error) {
    std::string bytes;
    if (!ReadFileBytes(path, bytes, error)) return false;
    OpenOwnedText(std::move(bytes), path);
    return true;
}

void Workspace::LoadToMemory(const std::vector<std::istream*>& inputs) {
    table_.Clear();
    format_ = seq::kPlainText;
    // The box string is cleared directly, not through SetBoxText, so no interpretation runs over
    // the loaded table.
    OpenSpecial = 1;
    boxText_.clear();
    status_.Panel1.clear();
    LineLoader loader(table_);
    for (std::istream* in : inputs) loader.Read(*in);
    if (table_.Count() > 0) {
        status_.Panel1 =
            std::to_string(table_.Count()) + " : " + std::to_string(loader.TotalLength()) + "bp";
    }
    looksLikeProtein_ = moleculeType_ == seq::MoleculeType::DnaRna && seq::LooksLikeProtein(table_);
    ShowNotes();
}

bool Workspace::LoadToMemoryFile(const std::string& path, std::string& error) {
    std::unique_ptr<base::DecodedInput> input = OpenLoadInput(path, error);
    if (!input) return false;
    LoadToMemory({input.get()});
    // DecodedInput sets badbit on a truncated or corrupt compressed file, or on a read error.
    if (input->bad()) {
        // A cut file gives no table rather than a shortened one.
        error = StreamError(*input, path);
        table_.Clear();
        status_.Panel1.clear();
        return false;
    }
    return true;
}

void Workspace::Example() {
    OpenSpecial = 0;
    SetBoxText({});
    SetBoxText(std::string(ExampleSequence()));
}

void Workspace::ClearSequence() {
    table_.Clear();
    status_.Panel1.clear();
    status_.Panel3.clear();
    status_.SecondPanel2.clear();  // the file path: the box no longer holds that file
    noteShown_ = false;
    looksLikeProtein_ = false;
    moleculeType_ = seq::MoleculeType::DnaRna;
    hintText_ = kDnaHint;
    EditOrNot = 1;
    OpenSpecial = 0;
    SetBoxText({});
    status_.Panel2 = kF12Hint;
}

void Workspace::ToggleInterpretation() {
    // PasteData clears and re-reads when interpretation comes on; turning it off only leaves the
    // table as it is.
    EditOrNot = EditOrNot == 1 ? 0 : 1;
    PasteData();
}

std::string BoxTextFromBytes(std::string_view fileBytes) {
    return BoxTextFromOwnedBytes(std::string(fileBytes));
}

std::string BoxTextFromOwnedBytes(std::string fileBytes) {
    if (LooksLikeRtf(fileBytes)) fileBytes = RtfToText(fileBytes);
    std::string text = base::DecodeInputText(std::move(fileBytes));
    base::MakeCrLf(text);
    return text;
}

std::string CommandLinePath(std::string_view argument) {
    // Strips only one enclosing pair. A lone `"` (size 1) is kept as is; "\"a b\"" gives "a b".
    if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"') {
        argument = argument.substr(1, argument.size() - 2);
    }
    return std::string(argument);
}

}  // namespace amplora::app
