#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "app/interpretation.hpp"
#include "seq/sequence_table.hpp"

namespace amplora::app {

// Status text shown at start-up and after "Clear Sequence" (first status bar, panel 2).
inline constexpr std::string_view kF12Hint =
    "Press F12 for activation or deactivation interpretation loading sequence";

// The note on a text read as DNA & RNA that looks like protein.
inline constexpr std::string_view kProteinNote =
    "the sequences look like protein (most of their letters are no nucleotide letters) but are "
    "read as DNA & RNA";

// Hint label texts for the two molecule types.
inline constexpr std::string_view kDnaHint =
    "(Universal degenerate code: M=(A/C) R=(A/G) W=(A/T) S=(G/C) Y=(C/T) K=(G/T) V=(A/G/C) "
    "H=(A/C/T) D=(A/G/T) B=(C/G/T) N=(A/G/C/T) ), U and  I)";
inline constexpr std::string_view kProteinHint =
    "(Amino acid: A=Ala, C=Cys, D=Asp, E=Glu, F=Phe, G=Cly, H=His, I=Ile, K=Lys, L=Leu, "
    "M=Met, N=Asn, P=Pro, Q=Gln, R=Arg, S=Ser, T=Thr, V=Val, W=Trp, Y=Tyr)";

// What the main window holds and does, without any widget: the sequence box text, the
// sequence table it is interpreted into, the molecule type, the interpretation switches and
// the status texts. A view shows BoxText() after every call (the interpretation may rewrite
// the box) and the status texts.
class Workspace {
  public:
    // The state after start-up: empty box and table, interpretation on, the F12 hint shown.
    explicit Workspace(int32_t capacity = seq::SequenceTable::kDefaultCapacity);

    // The sequence box. Setting it is the box's change event: unless `OpenSpecial` is 1 the
    // interpretation runs.
    const std::string& BoxText() const { return boxText_; }
    void SetBoxText(std::string text);

    // The sequence table filled by the last interpretation or "Load to Memory".
    const seq::SequenceTable& Table() const { return table_; }
    seq::SequenceTable& Table() { return table_; }
    // The format code (0..6) of the box text at the last interpretation.
    int32_t Format() const { return format_; }
    // True when the table was read as DNA & RNA from a text that looks like protein
    // (seq::LooksLikeProtein); status panel 3 then says so with kProteinNote.
    bool LooksLikeProtein() const { return looksLikeProtein_; }

    // The molecule type (`ListDNA`). Choosing one sets the hint label and re-runs the
    // interpretation.
    seq::MoleculeType MoleculeType() const { return moleculeType_; }
    void SetMoleculeType(seq::MoleculeType type);
    const std::string& HintText() const { return hintText_; }

    const StatusTexts& Status() const { return status_; }
    StatusTexts& Status() { return status_; }

    // The interpretation of the sequence box (`PasteData`): runs only while `EditOrNot` is 1;
    // replaces every "/?" in the box with `comline`, reads the box into the table and writes
    // the status texts.
    void PasteData();

    // "&Open ...": `fileBytes` is the content of the chosen file: plain text in any encoding
    // and line-end style, or RTF; `path` goes to the second status bar.
    void OpenText(std::string_view fileBytes, const std::string& path);
    // OpenText of bytes the workspace may take over (no copy of a large file is made).
    void OpenOwnedText(std::string fileBytes, const std::string& path);
    // Reads the file at `path` and opens it; false with `error` set when it cannot be read.
    [[nodiscard]] bool OpenFile(const std::string& path, std::string& error);

    // The interpretation of a FASTA text read from `in` part by part, the text itself never
    // held whole nor put into the box (seq::FastaStreamReader says which texts qualify). False,
    // with the table emptied, when the text does not qualify or `in` cannot be read: it must
    // then be opened into the box as usual.
    [[nodiscard]] bool InterpretStream(std::istream& in);

    // "Load to Memory": reads the streams, one after the other, with the line reader straight
    // into the table (no alphabet reduction; the box is emptied and stays out of play).
    void LoadToMemory(const std::vector<std::istream*>& inputs);
    // The same for one file; a compressed file is read decompressed, an RTF document as its
    // plain text. False with `error` set, and the table empty, when the file cannot be read
    // whole or holds no text (OpenLoadInput).
    [[nodiscard]] bool LoadToMemoryFile(const std::string& path, std::string& error);

    // "Example": puts the built-in example sequence into the box.
    void Example();
    // "Clear Sequence" (and "New"): empties box and table, selects "DNA & RNA", turns
    // interpretation on, shows the F12 hint and clears the file path.
    void ClearSequence();
    // "Interpretation" (F12): flips `EditOrNot` and runs the interpretation.
    void ToggleInterpretation();

    // 1 while the box is interpreted on every change, 0 when interpretation is off.
    int32_t EditOrNot = 1;
    // 1 while the table holds what "Load to Memory" read (box changes are not interpreted).
    int32_t OpenSpecial = 0;
    // The current option-tag string that replaces "/?" in the box.
    std::string comline;

  private:
    // The status after `count` records were read into the table, which the interpretation
    // then reduces to the molecule type's alphabet.
    void Describe(int32_t count);
    // Status panel 3: the records left out, else the protein note, else nothing.
    void ShowNotes();

    std::string boxText_;
    seq::SequenceTable table_;
    int32_t format_ = 0;
    seq::MoleculeType moleculeType_ = seq::MoleculeType::DnaRna;
    std::string hintText_;
    StatusTexts status_;
    bool looksLikeProtein_ = false;
    bool noteShown_ = false;  // panel 3 holds a note of ShowNotes
};

// The text a sequence file puts into the sequence box: RTF read as plain text, any encoding
// decoded to UTF-8 (Latin-1 when not valid UTF-8), line ends made CR LF.
std::string BoxTextFromBytes(std::string_view fileBytes);
// BoxTextFromBytes of bytes it may take over: a plain UTF-8 file's text is rewritten in its
// own buffer.
std::string BoxTextFromOwnedBytes(std::string fileBytes);

// The path named by the program's command-line argument: the argument without the quotes
// around it, when it is quoted; empty when no usable path is given.
std::string CommandLinePath(std::string_view argument);

}  // namespace amplora::app
