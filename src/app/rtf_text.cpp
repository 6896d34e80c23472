#include "app/rtf_text.hpp"

#include "base/text_encoding.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace amplora::app {
namespace {

// Groups whose text is never shown (tables, pictures, document properties, fields' code).
constexpr std::array<std::string_view, 22> kHiddenDestinations = {
    "fonttbl", "colortbl",  "stylesheet", "info",        "pict",      "object",
    "header",  "headerl",   "headerr",    "headerf",     "footer",    "footerl",
    "footerr", "footerf",   "footnote",   "fldinst",     "listtable", "listoverridetable",
    "rsidtbl", "generator", "themedata",  "latentstyles"};

// Code points of the Windows-1252 bytes 0x80..0x9F (0 where the byte is undefined).
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The -1 for a non-hex character stops ReadHexByte.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Only ASCII letters form control words.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

class RtfReader {
  public:
    explicit RtfReader(std::string_view rtf) : in_(rtf) {}

    std::string Read() {
        while (pos_ < in_.size()) {
            char c = in_[pos_++];
            if (c == '{') {
                groups_.push_back(groups_.back());
            } else if (c == '}') {
                // The base group is never popped, so groups_.back() always exists; an extra '}' is
                // ignored.
                if (groups_.size() > 1) groups_.pop_back();
            } else if (c == '\\') {
                ReadControl();
            } else if (c != '\r' && c != '\n') {
                EmitByte(static_cast<unsigned char>(c));
            }
        }
        return out_;
    }

  private:
    struct Group {
        bool hidden = false;
        int unicodeSkip = 1;  // \ucN: characters that stand in for each \uN
    };

    void ReadControl() {
        // A backslash at the very end shows nothing.
        if (pos_ >= in_.size()) return;
        char c = in_[pos_];
        // A non-letter after the backslash is a one-character control symbol.
        if (!IsLetter(c)) {
            ++pos_;
            ReadSymbol(c);
            return;
        }
        size_t start = pos_;
        while (pos_ < in_.size() && IsLetter(in_[pos_])) ++pos_;
        std::string_view word = in_.substr(start, pos_ - start);
        bool hasParam = false;
        bool negative = false;
        int64_t param = 0;
        if (pos_ < in_.size() && in_[pos_] == '-') {
            negative = true;
            ++pos_;
        }
        while (pos_ < in_.size() && in_[pos_] >= '0' && in_[pos_] <= '9') {
            hasParam = true;
            // The parameter stops growing once it reaches 10000000, so a long run of digits cannot
            // overflow; the digits are still consumed.
            if (param < 10000000) param = param * 10 + (in_[pos_] - '0');
            ++pos_;
        }
        if (negative) param = -param;
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;  // the delimiter belongs to the word
        // A word without digits gets -1 as its parameter.
        ApplyWord(word, hasParam ? param : -1, hasParam);
    }

    void ReadSymbol(char c) {
        switch (c) {
            case '\\':
            case '{':
            case '}':
                EmitByte(static_cast<unsigned char>(c));
                break;
            case '\'':
                ReadHexByte();
                break;
            case '*':
                // \* hides the current group from here to its closing brace.
                groups_.back().hidden = true;
                break;
            case '~':
                EmitText(" ");
                break;
            case '_':
                EmitText("-");
                break;
            case '\r':
            case '\n':
                // A backslash before a raw line break acts as a paragraph break.
                EmitText("\n");
                break;
            default:
                break;  // \- (optional hyphen), \| and the like show nothing
        }
    }

    // \'hh; a malformed escape (fewer than two hex digits) shows nothing.
    void ReadHexByte() {
        int value = 0;
        int digits = 0;
        while (digits < 2 && pos_ < in_.size() && HexValue(in_[pos_]) >= 0) {
            value = value * 16 + HexValue(in_[pos_++]);
            ++digits;
        }
        // With fewer than two digits, the digits read are consumed and dropped.
        if (digits == 2) EmitByte(static_cast<unsigned char>(value));
    }

    void ApplyWord(std::string_view word, int64_t param, bool hasParam) {
        for (auto hidden : kHiddenDestinations) {
            if (word == hidden) {
                // A hidden destination hides the rest of its group, including nested groups, which
                // copy the flag.
                groups_.back().hidden = true;
                return;
            }
        }
        if (word == "par" || word == "line" || word == "sect" || word == "page" || word == "row") {
            EmitText("\n");
        } else if (word == "tab" || word == "cell") {
            EmitText("\t");
        } else if (word == "uc" && hasParam) {
            groups_.back().unicodeSkip = static_cast<int>(param < 0 ? 0 : param);
        } else if (word == "u" && hasParam) {
            EmitUnicode(param < 0 ? param + 65536 : param);
        } else if (word == "bin" && hasParam && param > 0) {
            // \binN skips N raw bytes, clamped to the end of the input.
            pos_ = std::min(in_.size(), pos_ + static_cast<size_t>(param));
        } else if (word == "emdash") {
            EmitCodePoint(0x2014);
        } else if (word == "endash") {
            EmitCodePoint(0x2013);
        } else if (word == "bullet") {
            EmitCodePoint(0x2022);
        } else if (word == "lquote" || word == "rquote") {
            EmitText("'");
        } else if (word == "ldblquote" || word == "rdblquote") {
            EmitText("\"");
        }
    }

    // A character of the document's own text: a stand-in after \uN, or shown.
    void EmitByte(unsigned char byte) {
        if (groups_.back().hidden) return;
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        // Bytes 0x80 to 0x9F go through the table, and undefined ones show nothing. Every other
        // byte is its own code point, where Windows-1252 agrees with Latin-1 and ASCII.
        if (byte >= 0x80 && byte < 0xA0) {
            char32_t cp = kCp1252High[byte - 0x80];
            if (cp != 0) base::AppendUtf8(out_, cp);
        } else {
            base::AppendUtf8(out_, byte);
        }
    }

    void EmitUnicode(int64_t value) {
        if (groups_.back().hidden) return;
        auto cp = static_cast<char32_t>(value);
        if (value < 0 || value > 0x10FFFF) {
            // No character has that number: it shows nothing, its stand-ins are still skipped.
        } else if (cp >= 0xD800 && cp < 0xDC00) {
            highSurrogate_ = cp;
        } else if (cp >= 0xDC00 && cp < 0xE000) {
            // A low surrogate without a waiting high half shows nothing.
            if (highSurrogate_ != 0) {
                EmitCodePoint(0x10000 + ((highSurrogate_ - 0xD800) << 10) + (cp - 0xDC00));
            }
            highSurrogate_ = 0;
        } else {
            EmitCodePoint(cp);
        }
        pendingSkip_ = groups_.back().unicodeSkip;
    }

    void EmitCodePoint(char32_t cp) {
        if (!groups_.back().hidden) base::AppendUtf8(out_, cp);
    }

    void EmitText(std::string_view text) {
        if (groups_.back().hidden) return;
        pendingSkip_ = 0;
        out_ += text;
    }

    std::string_view in_;
    size_t pos_ = 0;
    std::vector<Group> groups_{Group{}};
    int pendingSkip_ = 0;
    // Zero means no high surrogate is waiting.
    char32_t highSurrogate_ = 0;
    std::string out_;
};

}  // namespace

bool LooksLikeRtf(std::string_view text) {
    size_t i = text.find_first_not_of(" \t\r\n");
    // A text of only blanks is not RTF; substr copes with text shorter than five characters.
    return i != std::string_view::npos && text.substr(i, 5) == "{\\rtf";
}

std::string RtfToText(std::string_view rtf) {
    return RtfReader(rtf).Read();
}

}  // namespace amplora::app
