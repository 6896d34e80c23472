#pragma once
#include <string>
#include <string_view>

namespace amplora::base {

// True when `bytes` is well-formed UTF-8 (no overlong forms, surrogates or code points past
// U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// Each byte read as a Latin-1 (ISO 8859-1) character and written as UTF-8.
std::string Latin1ToUtf8(std::string_view bytes);

// Input text as UTF-8: valid UTF-8 is kept (a leading byte-order mark removed); anything else
// is read as Latin-1.
std::string DecodeInputText(std::string bytes);

}  // namespace amplora::base
