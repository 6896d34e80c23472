// The format detector on arbitrary bytes handed over in parts: the first byte sets the part
// lengths, and whatever the cuts, the format must be the one found in the whole text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "seq/format_detector.hpp"
#include "seq/read_sequences.hpp"

using namespace amplora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t step = 1 + data[0] % 64;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    seq::FormatDetector detector;
    for (size_t at = 0, n = 0; at < text.size(); at += n) {
        // Part lengths cycle through step, 1, 2 * step, so cuts fall everywhere.
        n = std::min(text.size() - at, (at / step) % 3 == 1 ? size_t{1} : step * (1 + at % 2));
        detector.Add(text.substr(at, n));
    }
    if (detector.Format() != seq::DetectFormat(text)) std::abort();
    return 0;
}
