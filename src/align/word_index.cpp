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
    if (text.size() > UINT32_MAX - 2) throw std::length_error("text too long to index");
    const std::vector<uint64_t> hashes = WordHashes(text);
    size_t buckets = 1;
    shift_ = 64;
    while (buckets < hashes.size()) {
        buckets <<= 1;
        --shift_;
    }
    bucketStart_.assign(buckets + 1, 0);
    for (uint64_t h : hashes) ++bucketStart_[Bucket(h) + 1];
    for (size_t b = 0; b < buckets; ++b) bucketStart_[b + 1] += bucketStart_[b];
    positions_.resize(hashes.size());
    std::vector<uint32_t> fill(bucketStart_.begin(), bucketStart_.end() - 1);
    for (size_t p = 0; p < hashes.size(); ++p) {
        positions_[fill[Bucket(hashes[p])]++] = static_cast<uint32_t>(p + 1);
    }
}

size_t WordIndex::Bucket(uint64_t hash) const {
    return shift_ >= 64 ? 0 : static_cast<size_t>(Mix(hash) >> shift_);
}

std::vector<uint64_t> WordIndex::WordHashes(std::string_view text) const {
    std::vector<uint64_t> hashes;
    const int64_t length = static_cast<int64_t>(text.size());
    if (length < wordSize_) return hashes;
    hashes.resize(static_cast<size_t>(length - wordSize_ + 1));
    const uint64_t top = Power(kBase, wordSize_ - 1);
    uint64_t h = 0;
    for (int64_t i = 0; i < wordSize_; ++i) h = h * kBase + static_cast<unsigned char>(text[i]);
    hashes[0] = h;
    for (size_t p = 1; p < hashes.size(); ++p) {
        h -= top * static_cast<unsigned char>(text[p - 1]);
        h = h * kBase + static_cast<unsigned char>(text[p - 1 + wordSize_]);
        hashes[p] = h;
    }
    return hashes;
}

std::pair<uint32_t, uint32_t> WordIndex::CandidateSlots(uint64_t hash) const {
    if (positions_.empty()) return {0, 0};
    const size_t bucket = Bucket(hash);
    return {bucketStart_[bucket], bucketStart_[bucket + 1]};
}

bool WordIndex::WordAt(int64_t position, std::string_view word) const {
    return std::memcmp(text_.data() + position - 1, word.data(), word.size()) == 0;
}

}  // namespace amplora::align
