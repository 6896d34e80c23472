#pragma once
#include <string>
#include <string_view>

namespace amplora::report {

// Every line end of `text` (LF, CR or CR LF) rewritten as CR LF: the form the sequence box
// and the readers expect.
std::string ToCrLf(std::string_view text);

// Every line end of `text` (LF, CR or CR LF) rewritten as LF, or as CR LF when `crlf`:
// the form in which reports leave the program.
std::string ToOutputLineEnds(std::string_view text, bool crlf);

}  // namespace amplora::report
