#pragma once
#include <iosfwd>
#include <string>

namespace amplora::app {

// Reads the rest of `in` into `bytes`. A stream of known size (a file) is read in one piece
// into a buffer with room for its line ends to become CR LF without a second buffer. False
// when the stream reports a read error.
[[nodiscard]] bool ReadAllBytes(std::istream& in, std::string& bytes);

}  // namespace amplora::app
