// The three engine variants on arbitrary bytes and parameters: they must never crash, read past
// a text or loop without end, and every record must be well formed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "align/local_align.hpp"

namespace {

// Reads one parameter from the next byte, or uses byte 0 once the input runs out, so short inputs
// still set every parameter. With low -2 and high 40, a byte of 50 gives -2 + 50 % 43 = 5.
int32_t Take(const uint8_t*& data, size_t& size, int32_t low, int32_t high) {
    uint8_t byte = 0;
    if (size > 0) {
        byte = *data++;
        --size;
    }
    return low + byte % (high - low + 1);
}

void Check(const std::vector<amplora::align::AlignRecord>& records, size_t longer) {
    for (const auto& r : records) {
        if (r.Length != static_cast<int32_t>(r.Seq1.size()) || r.Match.size() != r.Seq1.size() ||
            r.Start1 < 1 || r.Start2 < 1 || r.Seq1.size() > 2 * longer + 2 ||
            !(r.Similarity >= 0.0f && r.Similarity <= 1.0f)) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace amplora::align;
    // The calls consume bytes in this fixed order, so each leading input byte maps to one
    // parameter. The bytes that remain are split into the two texts.
    const auto variant = static_cast<AlignVariant>(Take(data, size, 0, 2));
    const int32_t minLength = Take(data, size, -2, 40);
    const int32_t filter = Take(data, size, -3, 30);
    const int32_t word = Take(data, size, -1, 12);
    const auto similarity = static_cast<float>(Take(data, size, 0, 160));
    const int32_t gap = Take(data, size, -5, 40);
    const size_t split = size == 0 ? 0 : Take(data, size, 0, 255) % (size + 1);
    const std::string first(reinterpret_cast<const char*>(data), split);
    const std::string second(reinterpret_cast<const char*>(data) + split, size - split);
    std::vector<AlignRecord> records;
    LocalAlignVariant(variant, minLength, first, second, filter, word, similarity, gap, records);
    Check(records, std::max(first.size(), second.size()));
    // The second run swaps the roles: the second text is searched against the first one, which is
    // prepared ahead.
    const PreparedText prepared(first, variant, word);
    std::vector<AlignRecord> again;
    LocalAlignVariant(variant, minLength, second, prepared, filter, word, similarity, gap, again);
    Check(again, std::max(first.size(), second.size()));
    return 0;
}
