// A typed restriction site on arbitrary bytes: its expansion into concrete sites and the enzyme
// selection that takes or refuses it. The count must agree with the variants, each variant
// keeps the site's length, and a site standing for too many gives none.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "restriction/enzyme_selection.hpp"
#include "restriction/site_expansion.hpp"

using namespace amplora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Longer sites only repeat the refusal, and 65536 long variants make a run slow.
    if (size > 64) return 0;
    const std::string_view site(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> variants;
    const int64_t count = restriction::ExpandSite(site, variants);
    if (count != restriction::ExpandedCount(site)) std::abort();
    if (count > restriction::kMaxSiteVariants ? !variants.empty()
                                              : static_cast<int64_t>(variants.size()) != count) {
        std::abort();
    }
    for (const std::string& variant : variants) {
        if (variant.size() != site.size()) std::abort();
    }
    restriction::RestrictionOptions options;
    options.EnzymeInput = std::string(site);
    const restriction::EnzymeSelection selection = restriction::SelectEnzymes(options);
    if (!selection.note.empty() && !selection.enzymes.empty() &&
        selection.enzymes.front().Name == "Input") {
        std::abort();
    }
    return 0;
}
