// A file's bytes as they reach the sequence box (RTF read as text, any encoding decoded, line
// ends made CR LF) and the reading of the box: the box text must be UTF-8 with CR LF line
// ends only, and a text of no known format gives at most one record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/workspace.hpp"
#include "base/text_encoding.hpp"
#include "seq/read_sequences.hpp"

using namespace amplora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string box =
        app::BoxTextFromBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!base::IsValidUtf8(box)) std::abort();
    for (size_t i = 0; i < box.size(); ++i) {
        const bool pairedCr = box[i] == '\r' && i + 1 < box.size() && box[i + 1] == '\n';
        const bool pairedLf = box[i] == '\n' && i > 0 && box[i - 1] == '\r';
        if ((box[i] == '\r' && !pairedCr) || (box[i] == '\n' && !pairedLf)) std::abort();
    }
    seq::SequenceTable table(4);
    int32_t format = 0;
    seq::ReadSequences(box, table, format);
    if (format == seq::kPlainText && table.Count() > 1) std::abort();
    return 0;
}
