#pragma once
#include <string>
#include <string_view>

namespace amplora::base {

// Length of the well-formed UTF-8 sequence starting at bytes[i] (1 for ASCII), or 0 when none
// starts there (a stray continuation byte, an overlong form, a surrogate, past U+10FFFF, cut).
size_t Utf8SequenceLength(std::string_view bytes, size_t i);

// Appends code point `cp` (at most U+10FFFF) to `out` as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);

// The number of characters of UTF-8 `text` (the bytes that are not continuation bytes).
size_t Utf8CharacterCount(std::string_view text);

// The number of bytes of the first `limit` characters of UTF-8 `text` (all of it when it has
// no more).
size_t Utf8PrefixBytes(std::string_view text, size_t limit);

// True when `bytes` is well-formed UTF-8 (no overlong forms, surrogates or code points past
// U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// Each byte read as a Latin-1 (ISO 8859-1) character and written as UTF-8.
std::string Latin1ToUtf8(std::string_view bytes);

// Input text as UTF-8: valid UTF-8 is kept (a leading byte-order mark removed); anything else
// is read as Latin-1.
std::string DecodeInputText(std::string bytes);

}  // namespace amplora::base
