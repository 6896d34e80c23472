#pragma once
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "base/large_buffer.hpp"

namespace amplora::align {

// Every start position of every word of `wordSize` bytes of a text, grouped by word: finds the
// occurrences of a word, overlapping ones included, in increasing order, as a plain substring
// search from the start of the text would meet them. Words are compared byte for byte (any
// byte, blanks and line ends included). The index keeps a view of the text: the text must
// outlive it.
class WordIndex {
  public:
    WordIndex(std::string_view text, int64_t wordSize);

    int64_t WordSize() const { return wordSize_; }

    // The key of each word of `text` with this index's word size, [p - 1] for the word at
    // 1-based position p; empty when the text is shorter than a word. Equal words have equal
    // keys.
    base::LargeVector<uint64_t> WordKeys(std::string_view text) const;
    // True when `other` gives every word the key this index gives it.
    bool SameKeys(const WordIndex& other) const {
        return packed_ == other.packed_ && wordSize_ == other.wordSize_;
    }
    // The bucket of a word with key `key`.
    uint32_t BucketOf(uint64_t key) const {
        if (packed_) return key == kNoWord ? sideBucket_ : static_cast<uint32_t>(key);
        return shift_ >= 64 ? 0 : static_cast<uint32_t>(key >> shift_);
    }

    // The slots first .. last - 1 of Positions() that hold the positions of `word`, ascending
    // (first == last when the text lacks it); `key` is the word's from WordKeys.
    std::pair<uint32_t, uint32_t> WordSlots(uint64_t key, std::string_view word) const {
        if (!packed_ || positions_.empty()) return SearchSlots(key, word);
        if (key == kNoWord) return SideSlots(word);
        return {bucketStart_[key], bucketStart_[key + 1]};
    }
    // Every 1-based word position of the text, word after word.
    const base::LargeVector<uint32_t>& Positions() const { return positions_; }
    // For loops that know their next words ahead: asks the memory for `bucket` early; once it
    // has arrived, FirstSlot gives the slot where the bucket's positions start, and once those
    // have arrived, PrefetchFirstWord asks for the text of the first.
    void PrefetchBucket(uint32_t bucket) const {
        if (!positions_.empty()) __builtin_prefetch(&bucketStart_[bucket]);
    }
    uint32_t FirstSlot(uint32_t bucket) const {
        return positions_.empty() ? 0 : bucketStart_[bucket] & ~kMixed;
    }
    void PrefetchFirstWord(uint32_t bucket) const {
        const uint32_t slot = FirstSlot(bucket);
        if (slot < positions_.size()) __builtin_prefetch(text_.data() + positions_[slot] - 1);
    }

    // The key, in a packed index, of every word with a byte other than a, c, g and t.
    static constexpr uint64_t kNoWord = ~uint64_t{0};
    // For loops over many words: the bucket table of a packed index that holds some words,
    // where the word with key `key` (not kNoWord) has the slots starts[key] .. starts[key + 1]
    // - 1 (WordSlots without its tests; words with key kNoWord need WordSlots); null for other
    // indexes.
    const uint32_t* PackedStarts() const {
        return packed_ && !positions_.empty() ? bucketStart_.data() : nullptr;
    }

  private:
    static constexpr uint32_t kMixed = 0x80000000u;

    // Calls visit(p, key) with the key of each word of `text`, p = its 1-based position - 1.
    template <typename Visit>
    void ForEachKey(std::string_view text, Visit&& visit) const;
    // WordSlots of a text that is not packed.
    std::pair<uint32_t, uint32_t> SearchSlots(uint64_t key, std::string_view word) const;
    // WordSlots of a word with a byte other than a, c, g and t in a packed index.
    std::pair<uint32_t, uint32_t> SideSlots(std::string_view word) const {
        return SlotsInWordOrder(bucketStart_[sideBucket_], static_cast<uint32_t>(positions_.size()),
                                word);
    }
    // The slots of `word` among slots first .. last - 1, which hold words in word order.
    std::pair<uint32_t, uint32_t> SlotsInWordOrder(uint32_t first, uint32_t last,
                                                   std::string_view word) const;
    // The word at 1-based `position` of the text.
    std::string_view WordOf(uint32_t position) const {
        return text_.substr(position - 1, static_cast<size_t>(wordSize_));
    }
    // True when the word at 1-based `position` of the text is `word`.
    bool WordAt(int64_t position, std::string_view word) const;
    // Orders the positions of every bucket that holds several words by the words' checks (then
    // by word where different words share a check, then by position) and flags that bucket's
    // start.
    void GroupBuckets();

    std::string_view text_;
    int64_t wordSize_;
    int shift_ = 64;
    // The text is nearly all a, c, g and t and its words short: a word of these letters has
    // its letters for key, two bits each, and a bucket of its own, so it is never compared. The
    // few words with other bytes share the side bucket, after the others, in word order.
    bool packed_ = false;
    uint32_t sideBucket_ = 0;
    // Bucket b holds positions_[start[b] .. start[b+1]), start without kMixed; kMixed marks a
    // bucket holding more than one word.
    base::LargeVector<uint32_t> bucketStart_;
    base::LargeVector<uint32_t> positions_;  // 1-based, ascending within a word
    // By slot: the low half of the word's key, which tells most words of a bucket apart
    // without reading the text.
    base::LargeVector<uint32_t> checks_;
};

}  // namespace amplora::align
