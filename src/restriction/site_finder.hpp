#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace amplora::restriction {

// Where each site was found in one sequence: the 1-based start positions of site k, in
// increasing order, are positions[offsets[k]] .. positions[offsets[k + 1] - 1].
struct SiteHits {
    std::vector<size_t> offsets;
    std::vector<uint32_t> positions;

    // How many times site k was found.
    size_t Count(size_t k) const { return offsets[k + 1] - offsets[k]; }
};

// Finds any number of concrete sites in one pass over a sequence (an Aho-Corasick automaton
// over the letters the sites use; every other character breaks a match). Sites are compared
// exactly, byte by byte; overlapping occurrences all count. An empty site is never found.
// The sites must be distinct.
class SiteFinder {
  public:
    explicit SiteFinder(const std::vector<std::string>& sites);

    // Fills `hits` with every occurrence of every site in `text`. With `circular`, a site may
    // also start in the last (length - 1) bases and run on across the origin; it is found
    // once, at its start, and a site longer than `text` is never found. Throws
    // std::length_error for a text of 4 GiB or more.
    void Find(std::string_view text, bool circular, SiteHits& hits) const;

  private:
    template <typename OnHit>
    void Scan(std::string_view text, bool circular, OnHit&& onHit) const;

    int32_t symbolCount_ = 1;
    uint8_t symbols_[256] = {};           // byte -> symbol; 0 is every byte no site uses
    std::vector<int32_t> next_;           // state * symbolCount_ + symbol -> state
    std::vector<int32_t> siteAt_;         // the site ending at a state, or -1
    std::vector<int32_t> nextSiteState_;  // the longest proper suffix state ending a site, or -1
    std::vector<uint32_t> lengths_;       // site lengths
    size_t maxLength_ = 0;
};

}  // namespace amplora::restriction
