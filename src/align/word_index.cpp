#include "align/word_index.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "seq/base_code.hpp"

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

// Buckets of at most this many slots are searched from the start rather than by halving.
constexpr uint32_t kScanned = 8;

// A packed text's table may have as many buckets as it has words, and this many at least.
constexpr uint64_t kPackedBuckets = 1024;

// A text is packed when at most one word in this many has a byte other than a, c, g and t:
// those words are searched by halving, the others looked up directly.
constexpr int64_t kSideShare = 16;

// The words of `wordSize` bytes of `text` that hold a byte other than a, c, g and t.
int64_t OtherWords(std::string_view text, int64_t wordSize) {
    int64_t count = 0;
    int64_t lastOther = -1;  // index of the last such byte
    for (int64_t i = 0; i < static_cast<int64_t>(text.size()); ++i) {
        if (seq::BaseCode(text[static_cast<size_t>(i)]) < 0) lastOther = i;
        if (i >= wordSize - 1 && lastOther > i - wordSize) ++count;
    }
    return count;
}

// The low half of a key.
uint32_t Check(uint64_t key) {
    return static_cast<uint32_t>(key);
}

}  // namespace

WordIndex::WordIndex(std::string_view text, int64_t wordSize)
    : text_(text), wordSize_(std::max<int64_t>(wordSize, 1)) {
    if (text.size() >= kMixed - 1) throw std::length_error("text too long to index");
    const int64_t words = std::max<int64_t>(static_cast<int64_t>(text.size()) - wordSize_ + 1, 0);
    // About two words a bucket: texts hold far fewer different words than words, and the
    // words of a bucket are told apart by their checks.
    size_t buckets = 1;
    shift_ = 64;
    while (buckets * 2 < static_cast<size_t>(words)) {
        buckets <<= 1;
        --shift_;
    }
    packed_ = wordSize_ < 32 &&
              (uint64_t{1} << (2 * wordSize_)) <=
                  std::max<uint64_t>(static_cast<uint64_t>(words), kPackedBuckets) &&
              OtherWords(text, wordSize_) * kSideShare <= words;
    if (packed_) {
        buckets = (size_t{1} << (2 * wordSize_)) + 1;
        sideBucket_ = static_cast<uint32_t>(buckets - 1);
    }
    // Counts, then starts; placing the positions in text order moves each start to the next
    // bucket's, and a shift by one bucket brings the starts back. The keys are worked out on
    // each pass rather than kept: a genome's would take 8 bytes a letter.
    bucketStart_.assign(buckets + 1, 0);
    ForEachKey(text, [&](size_t, uint64_t key) { ++bucketStart_[BucketOf(key) + 1]; });
    for (size_t b = 1; b <= buckets; ++b) bucketStart_[b] += bucketStart_[b - 1];
    positions_.resize(static_cast<size_t>(words));
    if (!packed_) checks_.resize(static_cast<size_t>(words));
    ForEachKey(text, [&](size_t p, uint64_t key) {
        const uint32_t slot = bucketStart_[BucketOf(key)]++;
        positions_[slot] = static_cast<uint32_t>(p + 1);
        if (!packed_) checks_[slot] = Check(key);
    });
    for (size_t b = buckets; b > 0; --b) bucketStart_[b] = bucketStart_[b - 1];
    bucketStart_[0] = 0;
    if (packed_) {
        // The side bucket in word order, each word's positions still ascending.
        const auto side = positions_.begin() + bucketStart_[sideBucket_];
        std::stable_sort(side, positions_.end(),
                         [&](uint32_t x, uint32_t y) { return WordOf(x) < WordOf(y); });
    }
    if (!packed_) GroupBuckets();
}

void WordIndex::GroupBuckets() {
    std::vector<std::pair<uint32_t, uint32_t>> slots;  // check, position
    for (size_t b = 0; b + 1 < bucketStart_.size(); ++b) {
        const uint32_t first = bucketStart_[b];
        const uint32_t last = bucketStart_[b + 1] & ~kMixed;
        if (last - first < 2) continue;
        const auto checks = checks_.begin();
        if (std::all_of(checks + first + 1, checks + last,
                        [&](uint32_t c) { return c == checks_[first]; })) {
            const std::string_view head = WordOf(positions_[first]);
            if (std::all_of(positions_.begin() + first + 1, positions_.begin() + last,
                            [&](uint32_t p) { return WordOf(p) == head; })) {
                continue;
            }
        }
        slots.clear();
        for (uint32_t s = first; s < last; ++s) slots.emplace_back(checks_[s], positions_[s]);
        std::stable_sort(slots.begin(), slots.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        // Different words sharing a check (rare) go in word order.
        for (size_t i = 0; i < slots.size();) {
            size_t j = i + 1;
            while (j < slots.size() && slots[j].first == slots[i].first) ++j;
            const std::string_view head = WordOf(slots[i].second);
            if (!std::all_of(slots.begin() + i + 1, slots.begin() + j,
                             [&](const auto& x) { return WordOf(x.second) == head; })) {
                std::stable_sort(slots.begin() + i, slots.begin() + j,
                                 [&](const auto& x, const auto& y) {
                                     return WordOf(x.second) < WordOf(y.second);
                                 });
            }
            i = j;
        }
        for (uint32_t s = first; s < last; ++s) {
            checks_[s] = slots[s - first].first;
            positions_[s] = slots[s - first].second;
        }
        bucketStart_[b] |= kMixed;
    }
}

template <typename Visit>
void WordIndex::ForEachKey(std::string_view text, Visit&& visit) const {
    const int64_t length = static_cast<int64_t>(text.size());
    if (length < wordSize_) return;
    if (packed_) {
        const uint64_t mask = (uint64_t{1} << (2 * wordSize_)) - 1;
        uint64_t code = 0;
        int64_t letters = 0;  // a, c, g or t since the last other byte
        for (int64_t i = 0; i < length; ++i) {
            const int c = seq::BaseCode(text[static_cast<size_t>(i)]);
            code = c < 0 ? 0 : ((code << 2) | static_cast<uint64_t>(c)) & mask;
            letters = c < 0 ? 0 : letters + 1;
            if (i >= wordSize_ - 1) {
                visit(static_cast<size_t>(i - wordSize_ + 1),
                      letters >= wordSize_ ? code : kNoWord);
            }
        }
        return;
    }
    const uint64_t top = Power(kBase, wordSize_ - 1);
    uint64_t h = 0;
    for (int64_t i = 0; i < wordSize_; ++i) h = h * kBase + static_cast<unsigned char>(text[i]);
    visit(size_t{0}, Mix(h));
    const auto words = static_cast<size_t>(length - wordSize_ + 1);
    for (size_t p = 1; p < words; ++p) {
        h -= top * static_cast<unsigned char>(text[p - 1]);
        h = h * kBase + static_cast<unsigned char>(text[p - 1 + wordSize_]);
        visit(p, Mix(h));
    }
}

base::LargeVector<uint64_t> WordIndex::WordKeys(std::string_view text) const {
    base::LargeVector<uint64_t> keys;
    const int64_t length = static_cast<int64_t>(text.size());
    if (length < wordSize_) return keys;
    keys.resize(static_cast<size_t>(length - wordSize_ + 1));
    ForEachKey(text, [&](size_t p, uint64_t key) { keys[p] = key; });
    return keys;
}

std::pair<uint32_t, uint32_t> WordIndex::SearchSlots(uint64_t key, std::string_view word) const {
    if (positions_.empty() || static_cast<int64_t>(word.size()) != wordSize_) return {0, 0};
    const uint32_t bucket = BucketOf(key);
    const uint32_t first = bucketStart_[bucket] & ~kMixed;
    const uint32_t last = bucketStart_[bucket + 1] & ~kMixed;
    if (first == last) return {first, first};
    const uint32_t check = Check(key);
    if (!(bucketStart_[bucket] & kMixed)) {
        const bool found = checks_[first] == check && WordAt(positions_[first], word);
        return found ? std::pair{first, last} : std::pair{first, first};
    }
    uint32_t lo = first;
    uint32_t hi = first;
    if (last - first <= kScanned) {
        while (lo < last && checks_[lo] < check) ++lo;
        hi = lo;
        while (hi < last && checks_[hi] == check) ++hi;
    } else {
        const auto checks = checks_.begin();
        lo = static_cast<uint32_t>(std::lower_bound(checks + first, checks + last, check) - checks);
        hi = static_cast<uint32_t>(std::upper_bound(checks + lo, checks + last, check) - checks);
    }
    if (lo == hi) return {lo, lo};
    if (WordAt(positions_[lo], word) && (hi - lo == 1 || WordAt(positions_[hi - 1], word))) {
        return {lo, hi};
    }
    // Different words share this check: they lie in word order.
    return SlotsInWordOrder(lo, hi, word);
}

std::pair<uint32_t, uint32_t> WordIndex::SlotsInWordOrder(uint32_t first, uint32_t last,
                                                          std::string_view word) const {
    const auto begin = positions_.begin() + first;
    const auto end = positions_.begin() + last;
    auto less = [&](uint32_t p, std::string_view w) { return WordOf(p) < w; };
    auto greater = [&](std::string_view w, uint32_t p) { return w < WordOf(p); };
    const auto from = std::lower_bound(begin, end, word, less);
    const auto to = std::upper_bound(from, end, word, greater);
    return {static_cast<uint32_t>(from - positions_.begin()),
            static_cast<uint32_t>(to - positions_.begin())};
}

bool WordIndex::WordAt(int64_t position, std::string_view word) const {
    const char* at = text_.data() + position - 1;
    for (size_t i = 0; i < word.size(); ++i) {
        if (at[i] != word[i]) return false;
    }
    return true;
}

}  // namespace amplora::align
