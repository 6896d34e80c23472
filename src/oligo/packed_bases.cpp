#include "oligo/packed_bases.hpp"

#include <algorithm>

#include "seq/base_code.hpp"

namespace amplora::oligo {
namespace {

constexpr size_t kCodesPerWord = 32;
constexpr size_t kBitsPerWord = 64;
constexpr uint64_t kLowLanes = 0x5555555555555555ull;  // the low bit of every two-bit lane

// The number of set bits of a word whose bits are all at even positions (one per two-bit
// lane), without a population-count instruction.
int LaneCount(uint64_t lanes) {
    lanes = (lanes & 0x3333333333333333ull) + ((lanes >> 2) & 0x3333333333333333ull);
    lanes = (lanes + (lanes >> 4)) & 0x0f0f0f0f0f0f0f0full;
    return static_cast<int>((lanes * 0x0101010101010101ull) >> 56);
}

// The lowest `count` bits set (count 0..64).
uint64_t LowBits(size_t count) {
    return count >= kBitsPerWord ? ~uint64_t{0} : (uint64_t{1} << count) - 1;
}

}  // namespace

PackedBases::PackedBases(std::string_view text)
    : size_(text.size()),
      codes_((text.size() + kCodesPerWord - 1) / kCodesPerWord + 1, 0),
      notPlain_((text.size() + kBitsPerWord - 1) / kBitsPerWord + 1, 0) {
    for (size_t i = 0; i < text.size(); ++i) {
        const int code = seq::BaseCode(text[i]);
        if (code < 0) {
            notPlain_[i / kBitsPerWord] |= uint64_t{1} << (i % kBitsPerWord);
            allPlain_ = false;
            continue;
        }
        codes_[i / kCodesPerWord] |= static_cast<uint64_t>(code) << (2 * (i % kCodesPerWord));
    }
}

bool PackedBases::Plain(size_t from, size_t length) const {
    if (allPlain_) return true;
    size_t end = from + length;
    while (from < end) {
        const size_t word = from / kBitsPerWord;
        const size_t offset = from % kBitsPerWord;
        const size_t count = std::min(end - from, kBitsPerWord - offset);
        if ((notPlain_[word] >> offset) & LowBits(count)) return false;
        from += count;
    }
    return true;
}

uint64_t PackedBases::Codes(size_t from, size_t count) const {
    const size_t word = from / kCodesPerWord;
    const size_t shift = 2 * (from % kCodesPerWord);
    uint64_t codes = codes_[word] >> shift;
    // The word after the last one is always present (and 0), so no bound test is needed.
    if (shift > 0) codes |= codes_[word + 1] << (kBitsPerWord - shift);
    return codes & LowBits(2 * count);
}

int32_t CountEqualPlain(const PackedBases& a, size_t aFrom, const PackedBases& b, size_t bFrom,
                        size_t length) {
    int32_t different = 0;
    for (size_t done = 0; done < length; done += kCodesPerWord) {
        const size_t count = std::min(length - done, kCodesPerWord);
        const uint64_t x = a.Codes(aFrom + done, count) ^ b.Codes(bFrom + done, count);
        different += LaneCount((x | (x >> 1)) & kLowLanes);
    }
    return static_cast<int32_t>(length) - different;
}

}  // namespace amplora::oligo
