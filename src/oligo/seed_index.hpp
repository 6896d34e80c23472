#pragma once
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/large_buffer.hpp"

namespace amplora::oligo {

// Where each word of seven plain letters (a, c, g, t) starts in a template, so that many
// primers can be laid on one template without searching the whole text for every seed.
// Templates shorter than kIndexedLength, where a search is as quick, and longer than
// kMaxIndexedLength, whose index (four bytes a base) would take too much memory, are not
// indexed but searched directly. The template must outlive the index.
class SeedIndex {
  public:
    static constexpr size_t kSeedLength = 7;
    static constexpr size_t kIndexedLength = 1024;
    static constexpr size_t kMaxIndexedLength = size_t{1} << 27;

    explicit SeedIndex(std::string_view templ);

    std::string_view Template() const { return templ_; }

    // Calls visit(q) for every 0-based start q of `seed` (kSeedLength characters) in the
    // template, in ascending order, exactly as repeated searches from q + 1 would find them;
    // seeds with other characters than a, c, g, t are searched in the text. A visit that
    // returns a bool ends the walk by returning false.
    template <typename Visit>
    void ForEach(std::string_view seed, Visit visit) const {
        ForEachBetween(seed, 0, templ_.size(), visit);
    }

    // ForEach restricted to the starts q with first <= q <= last, in ascending order; an
    // indexed template finds them by binary search, a text search reads only that window.
    template <typename Visit>
    void ForEachBetween(std::string_view seed, size_t first, size_t last, Visit visit) const {
        auto goOn = [&visit](size_t q) {
            if constexpr (std::is_void_v<std::invoke_result_t<Visit&, size_t>>) {
                visit(q);
                return true;
            } else {
                return static_cast<bool>(visit(q));
            }
        };
        if (first > last || first >= templ_.size()) return;
        int32_t code = first_.empty() ? -1 : Code(seed);
        if (code < 0) {
            const std::string_view window = templ_.substr(first, last - first + seed.size());
            for (size_t at = window.find(seed); at != std::string_view::npos;
                 at = window.find(seed, at + 1)) {
                if (!goOn(first + at)) return;
            }
            return;
        }
        const int32_t* begin = starts_.data() + first_[static_cast<size_t>(code)];
        const int32_t* end = starts_.data() + first_[static_cast<size_t>(code) + 1];
        if (first > 0) {
            begin = std::lower_bound(begin, end, static_cast<int64_t>(first),
                                     [](int32_t a, int64_t b) { return a < b; });
        }
        for (const int32_t* it = begin; it != end && static_cast<size_t>(*it) <= last; ++it) {
            if (!goOn(static_cast<size_t>(*it))) return;
        }
    }

    // The number of a word of kSeedLength plain letters (0 .. 4^7 - 1), or -1 when the word
    // holds another character.
    static int32_t Code(std::string_view word);

  private:
    std::string_view templ_;
    // Per word number its first entry in starts_, and one more entry at the end; empty when
    // the template is not indexed.
    std::vector<int32_t> first_;
    base::LargeVector<int32_t> starts_;  // word starts grouped by word number, ascending in a group
};

}  // namespace amplora::oligo
