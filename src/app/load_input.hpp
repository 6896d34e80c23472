#pragma once
#include <istream>
#include <memory>
#include <string>

namespace amplora::app {

// The text "Load to Memory" reads from the file at `path`, line by line: the plain text of an
// RTF document (RtfToText), else the file itself. Only a regular file is looked at for RTF
// (a pipe is read as it comes). Null with `error` set ("cannot read PATH: REASON") when the file
// cannot be read: a directory, a device or an idle FIFO too (OpenInputStream).
[[nodiscard]] std::unique_ptr<std::istream> OpenLoadInput(const std::string& path,
                                                          std::string& error);

}  // namespace amplora::app
