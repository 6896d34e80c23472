#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace amplora::seq {

// Strand conversion modes of StrandConvert.
enum StrandMode : int32_t { kDirect = 0, kAntiSense = 1, kReverse = 2, kAntiReverse = 3 };

// The IUPAC complement of a lower-case nucleotide letter (u -> a, n and i unchanged);
// any other character is returned as it is.
char ComplementBase(char c);

// `text` unchanged (0), complemented (1), reversed (2) or reverse-complemented (3).
// Characters outside the lower-case nucleotide alphabet are kept as they are.
std::string StrandConvert(std::string_view text, StrandMode mode);

// a and g become r, t and c become y; every other character stays.
std::string PurPyrCode(std::string_view text);

// Splits `text` in one pass: returns the text reduced to the protein alphabet and writes the
// text reduced to the nucleotide alphabet (u read as t) to `dna`.
std::string CleanSequence(std::string_view text, std::string& dna);
// How often each character occurs in a text, by its byte value.
using LetterCounts = std::array<int32_t, 256>;

// CleanSequence without the protein text: writes the nucleotide text to `dna`, counts its
// letters in `counts` (set, not added to) and returns the length the protein text has.
size_t CleanDna(std::string_view text, std::string& dna, LetterCounts& counts);

// True when `text` holds at least one of a t g c r y m k s w b v d n e f u i l x.
bool HasSequenceLetters(std::string_view text);

// The display name of a title line: without its first and last two characters, blanks
// trimmed; empty for a title shorter than three characters.
std::string TitleToName(std::string_view title);

// Molecular weight of a DNA oligonucleotide in daltons (single precision, as summed).
float OligoMW(std::string_view text);

// `text` without the characters with codes 8 to 32 (control characters and the blank).
std::string StripControlChars(std::string_view text);

// Blanks (only ' ') removed from both ends.
std::string_view TrimBlanks(std::string_view text);

// `text` lower-cased (ASCII letters only).
std::string ToLower(std::string_view text);

}  // namespace amplora::seq
