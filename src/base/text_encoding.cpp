/*
 * Validates and measures UTF-8 and turns input text into UTF-8, falling back to Latin-1 when any
 * sequence is not well-formed. Validation skips pure-ASCII runs 16 bytes at a time. Every other
 * sequence is checked by its lead byte and a narrowed range for its second byte.
 */
#include "base/text_encoding.hpp"

#include <cstdint>
#include <cstring>

namespace amplora::base {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// True when the 16 bytes at `p` are all ASCII.
bool AsciiBlock(const char* p) {
    uint64_t a, b;
    std::memcpy(&a, p, 8);
    std::memcpy(&b, p + 8, 8);
    // Any byte with its top bit set leaves a nonzero result. memcpy avoids unaligned loads.
    return ((a | b) & 0x8080808080808080ULL) == 0;
}

}  // namespace

size_t Utf8SequenceLength(std::string_view bytes, size_t i) {
    auto at = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
    unsigned char lead = at(i);
    size_t length = 0;
    // Narrowing the second byte rejects forms the lead alone would allow: E0 80 80 is overlong, ED
    // A0 80 is a surrogate, and F4 90 80 80 lies past U+10FFFF.
    unsigned char min2 = 0x80, max2 = 0xBF;  // allowed range of the second byte
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) min2 = 0xA0;  // overlong
        if (lead == 0xED) max2 = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) min2 = 0x90;  // overlong
        if (lead == 0xF4) max2 = 0x8F;  // past U+10FFFF
    } else {
        // Continuation bytes, the overlong two-byte leads 0xC0 and 0xC1, and 0xF5 and above never
        // start a sequence.
        return 0;
    }
    if (i + length > bytes.size()) return 0;
    if (at(i + 1) < min2 || at(i + 1) > max2) return 0;
    for (size_t k = 2; k < length; ++k) {
        if (!IsContinuation(at(i + k))) return 0;
    }
    return length;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

size_t Utf8CharacterCount(std::string_view text) {
    size_t count = 0;
    for (char c : text) count += !IsContinuation(static_cast<unsigned char>(c));
    return count;
}

size_t Utf8PrefixBytes(std::string_view text, size_t limit) {
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // The post-increment returns the index of the lead byte of character number limit, counted
        // from 0. "héllo" with limit 2 gives 3, because é takes two bytes.
        if (!IsContinuation(static_cast<unsigned char>(text[i])) && characters++ == limit) {
            return i;
        }
    }
    return text.size();
}

bool IsValidUtf8(std::string_view bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        if (i + 16 <= bytes.size() && AsciiBlock(bytes.data() + i)) {
            i += 16;
            continue;
        }
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        size_t length = Utf8SequenceLength(bytes, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string Latin1ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) AppendUtf8(out, static_cast<unsigned char>(ch));
    return out;
}

std::string DecodeInputText(std::string bytes) {
    // Invalid text is converted whole, so one stray Latin-1 byte makes every byte read as Latin-1.
    // The byte-order mark is stripped only from valid UTF-8.
    if (!IsValidUtf8(bytes)) return Latin1ToUtf8(bytes);
    if (std::string_view(bytes).starts_with(kByteOrderMark)) bytes.erase(0, kByteOrderMark.size());
    return bytes;
}

}  // namespace amplora::base
