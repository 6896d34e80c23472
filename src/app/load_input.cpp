/*
 * Opens the input for Load to Memory from a path or an open stream and screens it by its first
 * block before any line is read. Both entry points end in CheckedText. It returns the same stream,
 * a new in-memory stream of converted RTF text, or null with the error message set.
 */
#include "app/load_input.hpp"

#include <sstream>

#include "app/read_bytes.hpp"
#include "app/rtf_text.hpp"
#include "base/binary_text.hpp"

namespace amplora::app {
namespace {

// `text` checked by its first block: refused when it is no text, read whole as plain text
// when it is RTF.
std::unique_ptr<base::DecodedInput> CheckedText(std::unique_ptr<base::DecodedInput> text,
                                                const std::string& name, std::string& error) {
    const std::string_view head = text->Head();
    if (text->bad()) {
        error = StreamError(*text, name);
        return nullptr;
    }
    // Binary content is refused before the RTF test, so only text ever reaches the conversion.
    if (base::LooksLikeBinary(head)) {
        error = name + " is not a sequence text file";
        return nullptr;
    }
    if (!LooksLikeRtf(head)) return text;
    std::string bytes;
    if (!ReadAllBytes(*text, bytes)) {
        error = StreamError(*text, name);
        return nullptr;
    }
    // RTF input is read whole and handed on as an in-memory stream of its plain text, so later
    // line reading never sees RTF markup.
    return std::make_unique<base::DecodedInput>(
        std::make_unique<std::istringstream>(RtfToText(bytes)));
}

}  // namespace

std::unique_ptr<base::DecodedInput> OpenLoadInput(const std::string& path, std::string& error) {
    std::unique_ptr<base::DecodedInput> file = OpenInputStream(path, error);
    if (!file) return nullptr;
    return CheckedText(std::move(file), path, error);
}

std::unique_ptr<base::DecodedInput> OpenLoadStream(std::istream& in, const std::string& name,
                                                   std::string& error) {
    return CheckedText(std::make_unique<base::DecodedInput>(in), name, error);
}

}  // namespace amplora::app
