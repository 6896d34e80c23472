/*
 * Normalises line ends: one private scanner turns each LF, lone CR or CR LF pair into a chosen
 * ending, and the two public functions only pick that ending.
 */
#include "report/line_ends.hpp"

namespace amplora::report {
namespace {

std::string ReplaceLineEnds(std::string_view text, std::string_view lineEnd) {
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            // A CR directly followed by LF is one line end, so the LF is skipped: "a\r\nb" gets
            // one ending, not two.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += lineEnd;
        } else if (c == '\n') {
            out += lineEnd;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string ToCrLf(std::string_view text) {
    return ReplaceLineEnds(text, "\r\n");
}

std::string ToOutputLineEnds(std::string_view text, bool crlf) {
    return ReplaceLineEnds(text, crlf ? "\r\n" : "\n");
}

}  // namespace amplora::report
