#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace amplora::restriction {

// Finds any number of concrete strings in one pass over a text (an Aho-Corasick automaton
// over the letters the strings use; every other character breaks a match). Strings are
// compared exactly, byte by byte; overlapping occurrences all count. An empty string is
// never found. The strings must be distinct.
class SiteFinder {
  public:
    explicit SiteFinder(const std::vector<std::string>& sites);

    // Calls onHit(k, start) for every occurrence of string k in `text` followed by its first
    // `wrap` letters again (wrap < text.size()), `start` being the 0-based index of its first
    // letter in that extended text, in the order of the occurrences' last letters.
    template <typename OnHit>
    void Scan(std::string_view text, size_t wrap, OnHit&& onHit) const;

  private:
    int32_t symbolCount_ = 1;
    uint8_t symbols_[256] = {};           // byte -> symbol; 0 is every byte no string uses
    std::vector<int32_t> next_;           // state * symbolCount_ + symbol -> state
    std::vector<int32_t> siteAt_;         // the string ending at a state, or -1
    std::vector<int32_t> nextSiteState_;  // the longest proper suffix state ending one, or -1
    std::vector<uint32_t> lengths_;       // string lengths
};

template <typename OnHit>
void SiteFinder::Scan(std::string_view text, size_t wrap, OnHit&& onHit) const {
    const size_t n = text.size();
    const auto width = static_cast<size_t>(symbolCount_);
    size_t state = 0;
    const auto step = [&](size_t i, char c) {
        const int32_t entry = next_[state * width + symbols_[static_cast<unsigned char>(c)]];
        state = static_cast<size_t>(entry >> 1);
        if ((entry & 1) == 0) return;
        int32_t found = siteAt_[state] >= 0 ? static_cast<int32_t>(state) : nextSiteState_[state];
        for (; found >= 0; found = nextSiteState_[static_cast<size_t>(found)]) {
            const auto site = static_cast<size_t>(siteAt_[static_cast<size_t>(found)]);
            onHit(site, i + 1 - lengths_[site]);
        }
    };
    for (size_t i = 0; i < n; ++i) step(i, text[i]);
    for (size_t i = n; i < n + wrap && i - n < n; ++i) step(i, text[i - n]);
}

}  // namespace amplora::restriction
