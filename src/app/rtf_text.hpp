#pragma once
#include <string>
#include <string_view>

namespace amplora::app {

// True when `text` is an RTF document: it starts, after blanks and line breaks, with "{\rtf".
bool LooksLikeRtf(std::string_view text);

// The plain text of an RTF document, in UTF-8, with "\n" for every paragraph or line break
// and a tab for \tab and \cell. Formatting, font and colour tables, pictures, fields'
// instructions and other hidden groups are dropped; \'hh bytes are read as Windows-1252 and
// \uN as Unicode. Never fails: unbalanced braces and unknown words are tolerated.
std::string RtfToText(std::string_view rtf);

}  // namespace amplora::app
