#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace amplora::restriction {

// The most concrete sites one site may stand for. A typed site that stands for more (29 n
// would be 4^29 sites) is refused.
inline constexpr int64_t kMaxSiteVariants = 65536;

// How many concrete sites ExpandSite gives for `site`, capped at kMaxSiteVariants + 1.
int64_t ExpandedCount(std::string_view site);

// Fills `variants` with every concrete site the degenerate `site` stands for, in list order,
// and returns how many there are. Letters other than the degenerate ones stay as they are.
//
// Paired letters first, in the order (r, y), (k, m), (w, w), (d, h): while the site holds x
// and z, the first x and the last z are resolved together (r y -> a t, then g c; k m -> g c,
// then t a; w w -> a t, then t a; d h -> t a, then g c, then a t), so a palindromic site
// gives only palindromic sites (AvaI crcgyg: cacgtg, cgcgcg). A lone w gives a, then t.
// Then single letters, in the order r y w s m k v h d b n, the first one each time, over
// their base lists (r a g; y t c; w a t; s c g; m a c; k t g; v a g c; h a c t; d a g t;
// b c g t; n c g a t). At each step every variant takes the first choice in place and one
// copy per further choice is appended at the end of the list, variant by variant.
//
// A site standing for more than kMaxSiteVariants is not expanded: `variants` is left empty
// and ExpandedCount(site) is returned.
int64_t ExpandSite(std::string_view site, std::vector<std::string>& variants);

}  // namespace amplora::restriction
