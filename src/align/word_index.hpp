#pragma once
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace amplora::align {

// Every start position of every word of `wordSize` bytes of a text, grouped by a hash of the
// word: finds the occurrences of a word, overlapping ones included, in increasing order, as a
// plain substring search from the start of the text would meet them. Words are compared byte
// for byte (any byte, blanks and line ends included). The index keeps a view of the text: the
// text must outlive it.
class WordIndex {
  public:
    WordIndex(std::string_view text, int64_t wordSize);

    int64_t WordSize() const { return wordSize_; }

    // The hash of each word of `text` with this index's word size, hashes[p - 1] for the word
    // at 1-based position p; empty when the text is shorter than a word.
    std::vector<uint64_t> WordHashes(std::string_view text) const;

    // The slots first .. last - 1 of Positions() that hold the positions of the words whose
    // hash shares `hash`'s bucket, ascending: every occurrence of the word of that hash, among
    // occurrences of a few other words (tell them apart with WordAt).
    std::pair<uint32_t, uint32_t> CandidateSlots(uint64_t hash) const;
    // Every 1-based word position of the text, bucket after bucket.
    const std::vector<uint32_t>& Positions() const { return positions_; }

    // True when the word at 1-based `position` of the text is `word`.
    bool WordAt(int64_t position, std::string_view word) const;

  private:
    size_t Bucket(uint64_t hash) const;

    std::string_view text_;
    int64_t wordSize_;
    int shift_ = 64;
    std::vector<uint32_t> bucketStart_;  // bucket b holds positions_[start[b] .. start[b+1])
    std::vector<uint32_t> positions_;    // 1-based, ascending within a bucket
};

}  // namespace amplora::align
