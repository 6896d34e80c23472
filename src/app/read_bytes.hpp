#pragma once
#include <iosfwd>
#include <memory>
#include <string>

#include "base/decoded_input.hpp"

namespace amplora::app {

// The name the standard input goes by in messages.
inline constexpr char kStandardInput[] = "the standard input";

// Reads the rest of `in` into `bytes` as they are. A stream of known size (a file) is read in
// one piece into a buffer with room for its line ends to become CR LF without a second buffer.
// False when the stream reports a read error.
[[nodiscard]] bool ReadAllBytes(std::istream& in, std::string& bytes);

// Makes `bytes`, all that the input `name` holds, its text: decompressed when they are a gzip,
// xz, bzip2 or zstd stream (base::DecodedInput). False with one line in `error` naming the
// input when the compressed data are cut or corrupt ("cannot read x.gz: the gzip data end too
// early") or when the text is no text at all ("x.bin is not a sequence text file").
[[nodiscard]] bool DecodeInputBytes(std::string& bytes, const std::string& name,
                                    std::string& error);

// ReadAllBytes of `in` followed by DecodeInputBytes.
[[nodiscard]] bool ReadInputBytes(std::istream& in, const std::string& name, std::string& bytes,
                                  std::string& error);

// Reads the input file at `path` whole, as its text (DecodeInputBytes): a regular file as
// ReadAllBytes reads it, a FIFO or pipe through base::ReadInputFile. A directory, a device or a
// FIFO nothing writes to is refused. False with a one-line message in `error` naming the file
// ("cannot read adir: Is a directory").
bool ReadFileBytes(const std::string& path, std::string& bytes, std::string& error);

// A stream over the text of the input file at `path`, decompressed as it is read, for a reader
// that goes part by part: the open file when it is regular, else its bytes as
// base::ReadInputFile reads them. Null with `error` set when it cannot be opened; a read that
// fails later sets badbit and the stream's Problem().
std::unique_ptr<base::DecodedInput> OpenInputStream(const std::string& path, std::string& error);

// The one-line message of a stream of OpenInputStream that failed: "cannot read NAME: PROBLEM".
std::string StreamError(const base::DecodedInput& in, const std::string& name);

}  // namespace amplora::app
