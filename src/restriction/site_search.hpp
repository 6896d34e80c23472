#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "restriction/site_finder.hpp"

namespace amplora::restriction {

// Where each site was found in one sequence: the 1-based start positions of site k, in
// increasing order, are positions[offsets[k]] .. positions[offsets[k + 1] - 1].
struct SiteHits {
    std::vector<size_t> offsets;
    std::vector<uint32_t> positions;

    // How many times site k was found.
    size_t Count(size_t k) const { return offsets[k + 1] - offsets[k]; }
};

// Finds degenerate sites (lower-case IUPAC letters, SiteLetterBases; a letter outside the
// code matches itself only, and a sequence's own n, r, ... is no base) in one pass over a
// sequence, one strand as written. Each site is looked up by its anchor, the longest run of
// its letters other than n (a site of n only is its own anchor): the anchor's concrete
// variants go into one SiteFinder, and each place an anchor is found, the whole site is
// checked letter by letter, n standing for any of a c g t. So a site with many n is never
// expanded over them. Overlapping occurrences all count.
class SiteSearch {
  public:
    // The sites must be distinct, and each anchor must stand for at most kMaxSiteVariants
    // concrete strings (ExpandedCount).
    explicit SiteSearch(const std::vector<std::string>& sites);

    // Fills `hits` with every occurrence of every site in `text`. With `circular`, a site may
    // also start in the last (length - 1) bases and run on across the origin; it is found
    // once, at its start, and a site longer than `text` is never found. Throws
    // std::length_error for a text of 4 GiB or more.
    void Find(std::string_view text, bool circular, SiteHits& hits) const;

  private:
    // A site using an anchor: the site and where the anchor starts in it.
    struct AnchorUse {
        uint32_t site;
        uint32_t offset;
    };

    // The concrete anchors of all sites, each once, and the sites using each of them.
    struct Anchors {
        std::vector<std::string> strings;
        std::vector<std::vector<AnchorUse>> uses;
    };
    static Anchors AnchorsOf(const std::vector<std::string>& sites);
    SiteSearch(const std::vector<std::string>& sites, Anchors anchors);

    template <typename OnHit>
    void Scan(std::string_view text, bool circular, OnHit&& onHit) const;

    // One letter of a site outside its anchor: where it stands, the bases it stands for (one
    // bit each for a c g t) and, for a letter outside the code (no bits), the letter itself.
    struct LetterCheck {
        uint32_t at;
        uint8_t bases;
        char letter;
    };

    std::vector<uint32_t> lengths_;                 // per site
    std::vector<std::vector<LetterCheck>> checks_;  // per site: its letters outside its anchor
    std::vector<std::vector<AnchorUse>> uses_;      // per concrete anchor of the finder
    SiteFinder finder_;
    size_t maxLength_ = 0;
};

}  // namespace amplora::restriction
