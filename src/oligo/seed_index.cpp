#include "oligo/seed_index.hpp"

#include <array>

#include "seq/base_code.hpp"

namespace amplora::oligo {
namespace {

constexpr int32_t kWords = 1 << (2 * SeedIndex::kSeedLength);
constexpr uint32_t kWordMask = kWords - 1;

// Calls visit(start, code) for every start of a word of plain letters, in ascending order.
template <typename Visit>
void ForEachWord(std::string_view text, Visit visit) {
    uint32_t code = 0;
    size_t plain = 0;  // plain letters ending at the current position
    for (size_t i = 0; i < text.size(); ++i) {
        int8_t base = seq::BaseCode(text[i]);
        if (base < 0) {
            plain = 0;
            continue;
        }
        code = ((code << 2) | static_cast<uint32_t>(base)) & kWordMask;
        if (++plain >= SeedIndex::kSeedLength) {
            visit(static_cast<int32_t>(i + 1 - SeedIndex::kSeedLength), code);
        }
    }
}

}  // namespace

int32_t SeedIndex::Code(std::string_view word) {
    int32_t code = 0;
    for (char c : word) {
        int8_t base = seq::BaseCode(c);
        if (base < 0) return -1;
        code = (code << 2) | base;
    }
    return code;
}

SeedIndex::SeedIndex(std::string_view templ) : templ_(templ) {
    if (templ.size() < kIndexedLength || templ.size() > kMaxIndexedLength) return;
    // A counting sort of the word starts by word number keeps each group ascending. Placing
    // the starts moves each group's first entry to its end; the entries are shifted back.
    first_.assign(kWords + 1, 0);
    ForEachWord(templ, [this](int32_t, uint32_t code) { ++first_[code + 1]; });
    for (size_t w = 1; w < first_.size(); ++w) first_[w] += first_[w - 1];
    starts_.resize(static_cast<size_t>(first_.back()));
    ForEachWord(templ, [this](int32_t start, uint32_t code) {
        starts_[static_cast<size_t>(first_[code]++)] = start;
    });
    for (size_t w = first_.size() - 1; w > 0; --w) first_[w] = first_[w - 1];
    first_[0] = 0;
}

}  // namespace amplora::oligo
