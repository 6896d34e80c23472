#include "report/xml_writer.hpp"

namespace amplora::report {
namespace {

// Length of the valid UTF-8 sequence starting at text[i], or 0 when it is not valid.
size_t Utf8Length(std::string_view text, size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = 0;
    unsigned minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, minimum = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    unsigned code = lead & (0x3F >> (length - 1));
    for (size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        code = (code << 6) | (c & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= minimum && code <= 0x10FFFF && !surrogate ? length : 0;
}

void AppendLatin1(std::string& out, unsigned char c) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
}

}  // namespace

std::string XmlSafeText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const size_t length = Utf8Length(text, i);
            if (length == 0) {
                AppendLatin1(out, c);
            } else {
                out.append(text.substr(i, length));
                i += length - 1;
            }
        } else if (c >= 0x20 || c == '\t' || c == '\r' || c == '\n') {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string XmlEscape(std::string_view text) {
    std::string out;
    for (char c : XmlSafeText(text)) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

void XmlWriter::Declaration() {
    out_ << "<?xml version=\"1.0\"?>\r\n";
}

void XmlWriter::Open(std::string_view tag) {
    out_ << '<' << tag << ">\r\n";
}

void XmlWriter::Open(std::string_view tag, std::string_view attribute, std::string_view value) {
    out_ << '<' << tag << ' ' << attribute << "=\"" << XmlEscape(value) << "\">\r\n";
}

void XmlWriter::Close(std::string_view tag) {
    out_ << "</" << tag << ">\r\n";
}

void XmlWriter::Element(std::string_view tag, std::string_view value) {
    out_ << '<' << tag << '>' << XmlEscape(value) << "</" << tag << ">\r\n";
}

}  // namespace amplora::report
