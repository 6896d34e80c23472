#pragma once
#include <iosfwd>
#include <memory>
#include <string>

namespace amplora::app {

// Reads the rest of `in` into `bytes`. A stream of known size (a file) is read in one piece
// into a buffer with room for its line ends to become CR LF without a second buffer. False
// when the stream reports a read error.
[[nodiscard]] bool ReadAllBytes(std::istream& in, std::string& bytes);

// Reads the input file at `path` whole: a regular file as ReadAllBytes reads it, a FIFO or pipe
// through base::ReadInputFile. A directory, a device or a FIFO nothing writes to is refused.
// False with a one-line message in `error` naming the file ("cannot read adir: Is a directory").
bool ReadFileBytes(const std::string& path, std::string& bytes, std::string& error);

// A stream over the input file at `path` for a reader that goes line by line: the open file
// when it is regular, else its bytes as ReadFileBytes reads them. Null with `error` set when
// it cannot be read.
std::unique_ptr<std::istream> OpenInputStream(const std::string& path, std::string& error);

}  // namespace amplora::app
