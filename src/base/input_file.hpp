#pragma once
#include <filesystem>
#include <string>

namespace amplora::base {

// Why `path` cannot be read as an input file (a sequence file, a settings file, a primer
// list), or empty when it can: it must be a regular file, or a pipe or FIFO. A directory, a
// device or a socket is refused, so that no reader runs without end or fails oddly on it.
// The reason is the system's text ("Is a directory", "No such file or directory") or
// "Not a regular file".
std::string InputFileProblem(const std::filesystem::path& path);

// Reads the whole input file at `path` into `bytes`, with capacity for its line ends to grow
// by one byte in eight. A FIFO is read as its writer delivers it, and waited for, as a shell's
// reader does, until a program opens it for writing. False with a one-line message in
// `error` naming the file: "cannot read adir: Is a directory".
bool ReadInputFile(const std::filesystem::path& path, std::string& bytes, std::string& error);

}  // namespace amplora::base
