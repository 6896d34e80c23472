#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace amplora::restriction {

// The most concrete sites one site may stand for. A typed site that stands for more (29 n
// would be 4^29 sites) is refused.
inline constexpr int64_t kMaxSiteVariants = 65536;

// The bases a site letter stands for, in the order ExpandSite uses them: a c g t for
// themselves, r = ag, y = ct, s = cg, w = at, k = gt, m = ac, b = cgt, d = agt, h = act,
// v = acg, n = acgt. Any other letter stands for itself only: empty.
std::string_view SiteLetterBases(char letter);

// How many concrete sites ExpandSite gives for `site`, capped at kMaxSiteVariants + 1.
int64_t ExpandedCount(std::string_view site);

// Fills `variants` with every concrete site (letters a c g t) the degenerate `site` stands
// for, each IUPAC letter expanded on its own over the bases of SiteLetterBases, and returns
// how many there are. The list counts up like an odometer: the last letter changes fastest
// (gtmkac: gtagac, gtatac, gtcgac, gtctac). Letters outside
// the code stay as they are.
//
// A site standing for more than kMaxSiteVariants is not expanded: `variants` is left empty
// and ExpandedCount(site) is returned.
int64_t ExpandSite(std::string_view site, std::vector<std::string>& variants);

// The site of the other strand: reversed, each letter complemented (r <-> y, k <-> m,
// b <-> v, d <-> h; s, w and n stay).
std::string ReverseComplementSite(std::string_view site);

}  // namespace amplora::restriction
