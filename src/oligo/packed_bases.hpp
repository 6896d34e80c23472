#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace amplora::oligo {

// A text's plain letters (a, c, g, t) two bits each, with a mark on every position holding
// any other character, so that the equal positions of two stretches are counted 32 at a
// time. Built once per text in one pass; positions are 0-based.
class PackedBases {
  public:
    explicit PackedBases(std::string_view text);

    size_t Size() const { return size_; }

    // True when positions from .. from + length - 1 (all inside the text) are plain letters.
    bool Plain(size_t from, size_t length) const;

    // The two-bit codes of positions from .. from + count - 1 (count 1..32, inside the text),
    // position `from` in the lowest bits.
    uint64_t Codes(size_t from, size_t count) const;

  private:
    size_t size_ = 0;
    bool allPlain_ = true;
    std::vector<uint64_t> codes_;     // 32 positions a word
    std::vector<uint64_t> notPlain_;  // 64 positions a word, bit set: not a plain letter
};

// The number of equal positions of a[aFrom ..] and b[bFrom ..] over `length` positions, all
// of them plain letters inside both texts.
int32_t CountEqualPlain(const PackedBases& a, size_t aFrom, const PackedBases& b, size_t bFrom,
                        size_t length);

}  // namespace amplora::oligo
