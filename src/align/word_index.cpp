#include "align/word_index.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace amplora::align {
namespace {

constexpr uint64_t kBase = 0x100000001b3ULL * 0x9e3779b97f4a7c15ULL | 1;

uint64_t Power(uint64_t base, int64_t exponent) {
    uint64_t result = 1;
    while (exponent > 0) {
        if (exponent & 1) result *= base;
        base *= base;
        exponent >>= 1;
    }
    return result;
}

// Spreads a polynomial hash over all its bits before the bucket takes the top ones.
uint64_t Mix(uint64_t h) {
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ULL;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebULL;
    h ^= h >> 31;
    return h;
}

}  // namespace

WordIndex::WordIndex(std::string_view text, int64_t wordSize)
    : text_(text), wordSize_(std::max<int64_t>(wordSize, 1)) {
    if (text.size() >= kMixed - 1) throw std::length_error("text too long to index");
    const int64_t words = std::max<int64_t>(static_cast<int64_t>(text.size()) - wordSize_ + 1, 0);
    // About two words a bucket: texts hold far fewer different words than words, and a bucket
    // holding several is searched by halving.
    size_t buckets = 1;
    shift_ = 64;
    while (buckets * 2 < static_cast<size_t>(words)) {
        buckets <<= 1;
        --shift_;
    }
    const base::LargeVector<uint32_t> wordBuckets = WordBuckets(text);
    // Counts, then ends, then (placing the positions from the last) starts.
    bucketStart_.assign(buckets + 1, 0);
    for (uint32_t b : wordBuckets) ++bucketStart_[b];
    for (size_t b = 1; b < buckets; ++b) bucketStart_[b] += bucketStart_[b - 1];
    bucketStart_[buckets] = static_cast<uint32_t>(words);
    positions_.resize(wordBuckets.size());
    for (size_t p = wordBuckets.size(); p-- > 0;) {
        positions_[--bucketStart_[wordBuckets[p]]] = static_cast<uint32_t>(p + 1);
    }
    GroupBuckets();
}

void WordIndex::GroupBuckets() {
    constexpr size_t kReadAhead = 16;
    const size_t k = static_cast<size_t>(wordSize_);
    auto word = [&](uint32_t position) { return text_.substr(position - 1, k); };
    for (size_t b = 0; b + 1 < bucketStart_.size(); ++b) {
        const auto first = positions_.begin() + bucketStart_[b];
        const auto last = positions_.begin() + (bucketStart_[b + 1] & ~kMixed);
        if (last - first < 2) continue;
        const std::string_view head = word(*first);
        // The words are read in slot order, far apart in the text: ask for those ahead.
        auto same = [&](const uint32_t& p) {
            const size_t ahead = static_cast<size_t>(&p - positions_.data()) + kReadAhead;
            if (ahead < positions_.size()) __builtin_prefetch(text_.data() + positions_[ahead] - 1);
            return word(p) == head;
        };
        if (std::all_of(first + 1, last, same)) continue;
        std::stable_sort(first, last, [&](uint32_t x, uint32_t y) { return word(x) < word(y); });
        bucketStart_[b] |= kMixed;
    }
}

uint32_t WordIndex::Bucket(uint64_t hash) const {
    return shift_ >= 64 ? 0 : static_cast<uint32_t>(Mix(hash) >> shift_);
}

base::LargeVector<uint32_t> WordIndex::WordBuckets(std::string_view text) const {
    base::LargeVector<uint32_t> buckets;
    const int64_t length = static_cast<int64_t>(text.size());
    if (length < wordSize_) return buckets;
    buckets.resize(static_cast<size_t>(length - wordSize_ + 1));
    const uint64_t top = Power(kBase, wordSize_ - 1);
    uint64_t h = 0;
    for (int64_t i = 0; i < wordSize_; ++i) h = h * kBase + static_cast<unsigned char>(text[i]);
    buckets[0] = Bucket(h);
    for (size_t p = 1; p < buckets.size(); ++p) {
        h -= top * static_cast<unsigned char>(text[p - 1]);
        h = h * kBase + static_cast<unsigned char>(text[p - 1 + wordSize_]);
        buckets[p] = Bucket(h);
    }
    return buckets;
}

std::pair<uint32_t, uint32_t> WordIndex::WordSlots(uint32_t bucket, std::string_view word) const {
    if (positions_.empty() || static_cast<int64_t>(word.size()) != wordSize_) return {0, 0};
    const uint32_t first = bucketStart_[bucket] & ~kMixed;
    const uint32_t last = bucketStart_[bucket + 1] & ~kMixed;
    if (first == last) return {first, first};
    if (!(bucketStart_[bucket] & kMixed)) {
        return WordAt(positions_[first], word) ? std::pair{first, last} : std::pair{first, first};
    }
    const auto begin = positions_.begin() + first;
    const auto end = positions_.begin() + last;
    const size_t k = word.size();
    auto less = [&](uint32_t p, std::string_view w) { return text_.substr(p - 1, k) < w; };
    auto greater = [&](std::string_view w, uint32_t p) { return w < text_.substr(p - 1, k); };
    const auto lo = std::lower_bound(begin, end, word, less);
    const auto hi = std::upper_bound(lo, end, word, greater);
    return {static_cast<uint32_t>(lo - positions_.begin()),
            static_cast<uint32_t>(hi - positions_.begin())};
}

bool WordIndex::WordAt(int64_t position, std::string_view word) const {
    return std::memcmp(text_.data() + position - 1, word.data(), word.size()) == 0;
}

}  // namespace amplora::align
