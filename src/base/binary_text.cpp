/*
 * Tells binary data from text by a NUL byte anywhere, or else by the share of control bytes in the
 * first 64 KiB. Bytes 0x80–0x9F count as text when that head is valid UTF-8, and as C1 controls
 * otherwise.
 */
#include "base/binary_text.hpp"

#include "base/text_encoding.hpp"

namespace amplora::base {

bool LooksLikeBinary(std::string_view bytes) {
    if (bytes.find('\0') != std::string_view::npos) return true;
    const std::string_view head = bytes.substr(0, size_t{1} << 16);
    const bool utf8 = IsValidUtf8(head);
    size_t other = 0;
    for (const char c : head) {
        const auto byte = static_cast<unsigned char>(c);
        const bool space =
            byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' || byte == '\r';
        // C0 and C1 controls and DEL; Latin-1 and UTF-8 letters are text.
        if ((byte < 0x20 && !space) || byte == 0x7f || (byte >= 0x80 && byte < 0xa0 && !utf8)) {
            ++other;
        }
    }
    // Strictly more than half: 10 control bytes out of 20 still count as text, and empty input is
    // text.
    return other * 2 > head.size();
}

}  // namespace amplora::base
