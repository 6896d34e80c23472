// The RTF reader on arbitrary bytes, taken as a document whether or not it looks like one:
// it must never crash or hang, and its text must be valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/rtf_text.hpp"
#include "base/text_encoding.hpp"

using namespace amplora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    app::LooksLikeRtf(bytes);
    if (!base::IsValidUtf8(app::RtfToText(bytes))) std::abort();
    return 0;
}
