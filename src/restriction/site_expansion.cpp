/*
 * Expands IUPAC degenerate sites into concrete ones. SiteLetterBases gives the bases of one
 * letter, and ExpandedCount multiplies their counts under a cap. ExpandSite uses that count to
 * refuse large sites before building the list.
 */
#include "restriction/site_expansion.hpp"

#include "seq/alphabet.hpp"

namespace amplora::restriction {

std::string_view SiteLetterBases(char letter) {
    switch (letter) {
        case 'a':
            return "a";
        case 'c':
            return "c";
        case 'g':
            return "g";
        case 't':
            return "t";
        case 'r':
            return "ag";
        case 'y':
            return "ct";
        case 's':
            return "cg";
        case 'w':
            return "at";
        case 'k':
            return "gt";
        case 'm':
            return "ac";
        case 'b':
            return "cgt";
        case 'd':
            return "agt";
        case 'h':
            return "act";
        case 'v':
            return "acg";
        case 'n':
            return "acgt";
        default:
            return {};
    }
}

int64_t ExpandedCount(std::string_view site) {
    // An empty site counts as 1, so ExpandSite then gives one empty variant.
    int64_t count = 1;
    for (char letter : site) {
        const std::string_view bases = SiteLetterBases(letter);
        count *= bases.empty() ? 1 : static_cast<int64_t>(bases.size());
        // Stopping at the cap keeps the product from overflowing. Example: gtmkac gives
        // 1*1*2*2*1*1 = 4.
        if (count > kMaxSiteVariants) return kMaxSiteVariants + 1;
    }
    return count;
}

int64_t ExpandSite(std::string_view site, std::vector<std::string>& variants) {
    variants.clear();
    const int64_t count = ExpandedCount(site);
    if (count > kMaxSiteVariants) return count;
    variants.reserve(static_cast<size_t>(count));
    variants.emplace_back();
    std::vector<std::string> longer;
    for (char letter : site) {
        std::string_view bases = SiteLetterBases(letter);
        // A letter outside the code expands to itself; the view of the loop's copy stays valid for
        // this pass.
        if (bases.empty()) bases = std::string_view(&letter, 1);
        longer.clear();
        longer.reserve(variants.size() * bases.size());
        for (const std::string& variant : variants) {
            for (char base : bases) longer.push_back(variant + base);
        }
        // Example: for "rg", the list is a, g after r and ag, gg after g.
        variants.swap(longer);
    }
    return count;
}

std::string ReverseComplementSite(std::string_view site) {
    return seq::StrandConvert(site, seq::kAntiReverse);
}

}  // namespace amplora::restriction
