#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "oligo/binding_sites.hpp"
#include "oligo/reaction_conditions.hpp"
#include "tools/listed_primer.hpp"

namespace amplora::tools {

// One place a primer of the list binds a template.
struct SiteRecord {
    int32_t primer = 0;      // 1-based index in the primer list
    int32_t similarity = 0;  // whole percent; 100 for an exact copy
    // The aligned part of the primer (complementary strand: of its reverse complement) and the
    // template part under it (a blank where the primer hangs over the template's start).
    std::string primerPart;
    std::string templatePart;
    std::string pairLine;  // "|" where the two parts agree, a blank elsewhere
    // 1-based start of the template part. On a circular template it counts from the
    // template's own first base, so a site across the origin starts at 0 or below.
    int32_t position = 0;
    // Direct: the primer's sequence lies on the given strand ("->"); Complementary: on the
    // complementary strand ("<=").
    oligo::SiteStrand strand = oligo::SiteStrand::Direct;
    float tm = 0;  // °C, DuplexTm of the primer part on the template part

    // The last template position of the site.
    int32_t End() const { return position + static_cast<int32_t>(templatePart.size()) - 1; }
};

// The search values of the in silico PCR panel.
struct SiteSearchRules {
    int32_t mismatch3 = 2;   // `Text5bases`: mismatches among the 7 primer bases at the 3' end
    double similarity = 80;  // `TextSimilar`: least identity of a site, percent
    bool circular = false;   // `Circular`
};

// Where each primer of `primers` binds `templ`, on both strands, in list order; per primer its
// exact copies, then the sites grown from its 3'-end seeds, first on the given strand, then
// on the complementary one (the rules of the binding-site count). Templates shorter than 7
// bases and primers shorter than 10 give no sites. A circular template is searched with its
// last 7 bases put in front, so that sites across the origin are found. Tm values use
// `conditions`.
std::vector<SiteRecord> SiteSearch(std::string_view templ, const std::vector<ListedPrimer>& primers,
                                   const SiteSearchRules& rules,
                                   const oligo::ReactionConditions& conditions);

}  // namespace amplora::tools
