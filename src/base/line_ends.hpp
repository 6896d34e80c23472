#pragma once
#include <iosfwd>
#include <string>
#include <string_view>

namespace amplora::base {

// Every line end of `text` (LF, CR or CR LF) rewritten as CR LF: the form the sequence box
// and the readers expect.
std::string ToCrLf(std::string_view text);

// ToCrLf in place: `text` is counted first and its buffer grows at most once, so a large
// file's text is never copied whole.
void MakeCrLf(std::string& text);

// Every line end of `text` (LF, CR or CR LF) rewritten as LF, or as CR LF when `crlf`:
// the form in which reports leave the program.
std::string ToOutputLineEnds(std::string_view text, bool crlf);

// Writes ToOutputLineEnds(text, crlf) to `out` piece by piece, without a copy of the text.
void WriteOutputLineEnds(std::ostream& out, std::string_view text, bool crlf);

}  // namespace amplora::base
