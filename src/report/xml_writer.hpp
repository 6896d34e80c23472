#pragma once
#include <ostream>
#include <string>
#include <string_view>

namespace amplora::report {

// `text` with control characters other than tab, CR and LF dropped, and bytes that are not
// valid UTF-8 read as Latin-1 and written as UTF-8: text any XML-based file can hold.
std::string XmlSafeText(std::string_view text);

// `text` made safe as an XML value: '&', '<', '>' and '"' become entities, control characters
// other than tab, CR and LF are dropped, and bytes that are not valid UTF-8 are read as
// Latin-1 and written as UTF-8.
std::string XmlEscape(std::string_view text);

// Writes an XML document line by line in the documented report layouts; every line ends in
// CR LF. Values and attribute values are escaped; tag names are the caller's literals.
//
//   XmlWriter x(out);
//   x.Declaration();
//   x.Open("primer", "id", name);
//   x.Element("sequence", seq);
//   x.Close("primer");
class XmlWriter {
  public:
    explicit XmlWriter(std::ostream& out) : out_(out) {}

    // The line `<?xml version="1.0"?>`.
    void Declaration();

    // The line `<tag>`.
    void Open(std::string_view tag);

    // The line `<tag attribute="value">`.
    void Open(std::string_view tag, std::string_view attribute, std::string_view value);

    // The line `</tag>`.
    void Close(std::string_view tag);

    // The line `<tag>value</tag>`.
    void Element(std::string_view tag, std::string_view value);

  private:
    std::ostream& out_;
};

}  // namespace amplora::report
