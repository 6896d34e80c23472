#pragma once
#include <istream>
#include <memory>
#include <string>

#include "base/decoded_input.hpp"

namespace amplora::app {

// The text "Load to Memory" reads from the file at `path`, line by line: decompressed when the
// file is compressed (OpenInputStream), and the plain text of an RTF document (RtfToText). Null
// with `error` set when the file cannot be read ("cannot read PATH: REASON": a directory, a
// device or an idle FIFO too) or holds no text ("PATH is not a sequence text file"). A
// compressed stream found cut or corrupt later sets badbit (StreamError words it).
[[nodiscard]] std::unique_ptr<base::DecodedInput> OpenLoadInput(const std::string& path,
                                                                std::string& error);
// The same for an open stream (the standard input) that goes by `name` in messages.
[[nodiscard]] std::unique_ptr<base::DecodedInput> OpenLoadStream(std::istream& in,
                                                                 const std::string& name,
                                                                 std::string& error);

}  // namespace amplora::app
