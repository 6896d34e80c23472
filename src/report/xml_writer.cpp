/*
 * Turns arbitrary bytes into text an XML file can hold, and writes report XML one CR LF line at a
 * time. XmlEscape first passes its input through XmlSafeText and only then replaces the markup
 * characters, so every value and attribute value that XmlWriter writes goes through both steps,
 * while tag and attribute names are streamed as given.
 */
#include "report/xml_writer.hpp"

#include "base/text_encoding.hpp"

namespace amplora::report {

std::string XmlSafeText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // A byte at or above 0x80 may start a multibyte sequence; a nonzero length copies the
            // whole sequence unchanged.
            const size_t length = base::Utf8SequenceLength(text, i);
            if (length == 0) {
                base::AppendUtf8(out, c);  // read as Latin-1
            } else {
                out.append(text.substr(i, length));
                // Minus one because the loop's own ++i then moves past the sequence's last byte.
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
