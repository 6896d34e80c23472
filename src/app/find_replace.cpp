/*
 * Case-insensitive find and replace over the sequence box's UTF-8 text, plus conversion between
 * its byte offsets and a text widget's positions. FindReplace keeps LastFound and ReplaceArmed
 * across calls. FindNext and Replace search through Next from LastFound + 1, Replace replaces only
 * after its own Select step, and ReplaceAll resets both.
 */
#include "app/find_replace.hpp"

#include <algorithm>

namespace amplora::app {
namespace {

// Only ASCII A to Z fold; bytes of multi-byte UTF-8 characters must match exactly.
char Fold(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualNoCase(char a, char b) {
    return Fold(a) == Fold(b);
}

// The 0-based offset of the first match of `what` at or after `start`, or npos.
size_t FindFrom(std::string_view text, std::string_view what, size_t start) {
    // A start past the end returns npos rather than building an iterator beyond end().
    if (what.empty() || start > text.size()) return std::string_view::npos;
    auto found = std::search(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(),
                             what.begin(), what.end(), EqualNoCase);
    return found == text.end() ? std::string_view::npos : static_cast<size_t>(found - text.begin());
}

// The bytes and the UTF-16 units of the character, or CR LF pair, at `offset` of `text`.
struct CharacterStep {
    int32_t bytes;
    int32_t units;
};
CharacterStep StepAt(std::string_view text, size_t offset) {
    if (text[offset] == '\r' && offset + 1 < text.size() && text[offset + 1] == '\n') {
        return {2, 1};
    }
    const auto lead = static_cast<unsigned char>(text[offset]);
    // A four-byte UTF-8 character is a surrogate pair, two UTF-16 units. A stray continuation byte
    // steps one byte and one unit, so the walk always advances.
    const int32_t bytes = lead < 0x80    ? 1
                          : lead >= 0xF0 ? 4
                          : lead >= 0xE0 ? 3
                          : lead >= 0xC0 ? 2
                                         : 1;
    return {bytes, bytes == 4 ? 2 : 1};
}

}  // namespace

int32_t WidgetPosition(std::string_view boxText, int32_t boxOffset) {
    const auto end = static_cast<size_t>(
        std::clamp<int32_t>(boxOffset, 0, static_cast<int32_t>(boxText.size())));
    int32_t position = 0;
    for (size_t i = 0; i < end;) {
        const CharacterStep step = StepAt(boxText, i);
        // A step crossing `end` stops the walk. In "a\r\nb", offset 2 lies inside the pair and
        // gives position 1; offset 3 gives 2.
        if (i + static_cast<size_t>(step.bytes) > end) break;
        i += static_cast<size_t>(step.bytes);
        position += step.units;
    }
    return position;
}

int32_t BoxOffset(std::string_view boxText, int32_t widgetPosition) {
    size_t i = 0;
    for (int32_t position = 0; i < boxText.size() && position < widgetPosition;) {
        const CharacterStep step = StepAt(boxText, i);
        // The walk stops before a character that would pass the target, so a position between
        // surrogate halves maps to that character's first byte.
        if (position + step.units > widgetPosition) break;
        i = std::min(boxText.size(), i + static_cast<size_t>(step.bytes));
        position += step.units;
    }
    return static_cast<int32_t>(i);
}

int32_t FindNoCase(std::string_view text, std::string_view what, int32_t from) {
    const size_t found = FindFrom(text, what, static_cast<size_t>(std::max(from, 1) - 1));
    return found == std::string_view::npos ? 0 : static_cast<int32_t>(found) + 1;
}

ReplaceAllResult ReplaceAllNoCase(std::string_view text, std::string_view what,
                                  std::string_view with) {
    ReplaceAllResult result;
    if (what.empty()) {
        result.text = std::string(text);
        return result;
    }
    size_t start = 0;
    for (size_t at = FindFrom(text, what, 0); at != std::string_view::npos;
         at = FindFrom(text, what, start)) {
        result.text.append(text.substr(start, at - start));
        result.text.append(with);
        // Resuming past the match keeps matches apart: "aaa" searched for "aa" gives one
        // replacement.
        start = at + what.size();
        ++result.count;
    }
    result.text.append(text.substr(start));
    return result;
}

FindStep FindReplace::Next(std::string_view box) {
    FindStep step;
    if (findWhat_.empty()) return step;
    // A match at position 1 is found when LastFound is 0. A miss resets LastFound to 0, so the
    // next click starts over.
    lastFound_ = FindNoCase(box, findWhat_, lastFound_ + 1);
    if (lastFound_ == 0) {
        step.kind = FindStep::Kind::Finished;
        return step;
    }
    step.kind = FindStep::Kind::Select;
    step.position = lastFound_;
    step.length = static_cast<int32_t>(findWhat_.size());
    return step;
}

FindStep FindReplace::FindNext(std::string_view box) {
    return Next(box);
}

FindStep FindReplace::Replace(std::string_view box, int32_t selectionStart,
                              int32_t selectionLength) {
    const auto length = static_cast<int32_t>(findWhat_.size());
    const bool selectionHoldsMatch = replaceArmed_ && lastFound_ > 0 &&
                                     selectionStart == lastFound_ && selectionLength == length &&
                                     FindNoCase(box, findWhat_, lastFound_) == lastFound_;
    if (!selectionHoldsMatch) {
        FindStep step = Next(box);
        replaceArmed_ = step.kind == FindStep::Kind::Select;
        return step;
    }
    replaceArmed_ = false;
    FindStep step;
    step.kind = FindStep::Kind::Replace;
    step.position = lastFound_;
    step.length = length;
    step.replacement = replaceWith_;
    // The next search starts after the replaced text, so a replacement holding FindWhat is
    // never found again.
    lastFound_ += static_cast<int32_t>(replaceWith_.size()) - 1;
    return step;
}

ReplaceAllResult FindReplace::ReplaceAll(std::string_view box) {
    lastFound_ = 0;
    replaceArmed_ = false;
    return ReplaceAllNoCase(box, findWhat_, replaceWith_);
}

}  // namespace amplora::app
