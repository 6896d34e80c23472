#pragma once
#include <string_view>

namespace amplora::base {

// True when `bytes` are not text: they hold a NUL byte, or more than half of their first
// 64 KiB are neither printable characters (UTF-8 or Latin-1) nor blanks and line ends.
bool LooksLikeBinary(std::string_view bytes);

}  // namespace amplora::base
