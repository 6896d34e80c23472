// The reader of saved alignment search reports ("Collecting to Excel Steet") on arbitrary
// bytes: it must never crash, and every fragment it collects must be non-empty and free of "-".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "align/alignment_collection.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace amplora::align;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const CollectedFragment& fragment : ReadCollectedFragments(text)) {
        if (fragment.text.empty() || fragment.text.find('-') != std::string::npos ||
            fragment.antisenseReverse.size() != fragment.text.size()) {
            std::abort();
        }
    }
    return 0;
}
