/*
 * Finds where each listed primer binds a template and turns every binding site into a SiteRecord.
 * The template, with its last bases put in front when it is circular, is indexed once in a
 * SeedIndex. The BindingSiteFinder built on that index is then queried once per primer. MakeRecord
 * lays each site out against the searched text and shifts its position back to the template's own
 * numbering.
 */
#include "tools/site_search.hpp"

#include "oligo/binding_sites.hpp"
#include "oligo/duplex_tm.hpp"
#include "oligo/seed_index.hpp"
#include "report/number_format.hpp"
#include "seq/alphabet.hpp"

namespace amplora::tools {
namespace {

// Number of template bases copied from the end to the front of a circular template.
constexpr int32_t kOriginOverlap = 7;

// The site record of a laid primer part: the parts, the pair line and the duplex Tm.
SiteRecord MakeRecord(int32_t primer, std::string_view oligo, std::string_view text,
                      const oligo::BindingSite& site, int32_t shift,
                      const oligo::ReactionConditions& conditions) {
    SiteRecord r;
    r.primer = primer;
    r.strand = site.strand;
    // In circular mode the text has seven extra bases in front, so text position 8 is template
    // position 1. A site at text position 3 is reported at position -4.
    r.position = site.templateStart - shift;
    // Inexact sites get matches over length, rounded half-to-even, e.g. 17 of 20 gives 85.
    r.similarity =
        site.exact
            ? 100
            : static_cast<int32_t>(report::RoundHalfEven(100.0 * site.matches / site.length));
    r.primerPart =
        oligo.substr(static_cast<size_t>(site.primerStart - 1), static_cast<size_t>(site.length));
    r.templatePart.reserve(static_cast<size_t>(site.length));
    r.pairLine.reserve(static_cast<size_t>(site.length));
    for (int32_t i = 0; i < site.length; ++i) {
        const int32_t t = site.templateStart + i;
        // Positions outside the searched text become blanks; because a blank equals no primer
        // base, those columns never get a bar.
        const char base = t >= 1 && t <= static_cast<int32_t>(text.size()) ? text[t - 1] : ' ';
        r.templatePart += base;
        r.pairLine +=
            i < static_cast<int32_t>(r.primerPart.size()) && r.primerPart[i] == base ? '|' : ' ';
    }
    // The template part is complemented without being reversed, so it stays aligned base by base
    // with the primer part. The same two-blank prefix on all three strings keeps the columns
    // aligned.
    r.tm = oligo::DuplexTm("  " + r.primerPart,
                           "  " + seq::StrandConvert(r.templatePart, seq::kAntiSense),
                           "  " + r.pairLine + "  ", conditions);
    return r;
}

}  // namespace

std::vector<SiteRecord> SiteSearch(std::string_view templ, const std::vector<ListedPrimer>& primers,
                                   const SiteSearchRules& rules,
                                   const oligo::ReactionConditions& conditions) {
    std::vector<SiteRecord> records;
    // This early return also guarantees that the substr below has at least seven bases to take.
    if (templ.size() < static_cast<size_t>(kOriginOverlap)) return records;
    // circularText lives for the whole function because text and the index refer to its storage.
    std::string circularText;
    std::string_view text = templ;
    int32_t shift = 0;
    if (rules.circular) {
        circularText.reserve(templ.size() + kOriginOverlap);
        circularText.append(templ.substr(templ.size() - kOriginOverlap)).append(templ);
        text = circularText;
        shift = kOriginOverlap;
    }
    const oligo::SeedIndex index(text);
    oligo::BindingSiteFinder finder(index);
    const oligo::SiteRules siteRules(rules.mismatch3, rules.similarity);
    for (size_t p = 0; p < primers.size(); ++p) {
        const std::string& primer = primers[p].sequence;
        // Sites on the complementary strand are laid out with the primer's reverse complement, so
        // their parts read along the given strand.
        const std::string anti = seq::StrandConvert(primer, seq::kAntiReverse);
        for (const oligo::BindingSite& site : finder.Find(primer, siteRules)) {
            records.push_back(MakeRecord(static_cast<int32_t>(p + 1),
                                         site.strand == oligo::SiteStrand::Direct ? primer : anti,
                                         text, site, shift, conditions));
        }
    }
    return records;
}

}  // namespace amplora::tools
