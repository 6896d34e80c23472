#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/progress.hpp"
#include "oligo/reaction_conditions.hpp"
#include "seq/sequence_table.hpp"
#include "tools/listed_primer.hpp"
#include "tools/site_search.hpp"

namespace amplora::tools {

// The values of the in silico PCR panel.
struct InSilicoParameters {
    SiteSearchRules rules;  // `Text5bases`, `TextSimilar`, `Circular`
    bool RFTest = false;    // "Restrict analysis to F/R primer pairs"
};

// A PCR product: a direct-strand site and a complementary-strand site downstream of it, facing each
// other.
struct PcrProduct {
    int32_t upstream = 0;    // index of the direct-strand site in the sequence's sites
    int32_t downstream = 0;  // index of the complementary-strand site
    int32_t size = 0;        // bases, both primers included
};

// What one loaded sequence gave.
struct SequenceSites {
    std::string Title;  // the sequence's stored title
    std::vector<SiteRecord> sites;
    std::vector<PcrProduct> products;
};

// Everything the in silico PCR report shows.
struct InSilicoResult {
    std::vector<ListedPrimer> primers;
    bool RFTest = false;  // as the run used it: off when the list holds no F/R pair
    std::vector<SequenceSites> sequences;
};

// The primer list of the in silico panel: the records `text` (the `inSilicoText` box) holds,
// read as the sequence box is read (any line ends), each sequence cleaned to nucleotide letters;
// a record without any is left out.
std::vector<ListedPrimer> ParsePrimerList(std::string_view text);

// The `StatusSilico` text for a primer list: "Primer :" and the length for one primer,
// "Primer's list: ", the count and the total length for several, "Paste primer's list
// (Ctrl-V): " for none.
std::string PrimerListStatus(const std::vector<ListedPrimer>& primers);

// True when some primer's reverse partner (its name ending with "r" instead of "f") is in the
// list.
bool HasForwardReversePair(const std::vector<ListedPrimer>& primers);

// The products of one sequence's sites. With `rfOnly`, a forward primer's site and its reverse
// partner's site, in either order, up to 5000 bases; otherwise any direct-strand site and any
// complementary-strand site downstream, up to 10000 bases. Size: from the direct-strand site's
// start to the end of the complementary-strand site's whole primer, plus the direct-strand primer's
// bases not laid on the template. Listed in the order of the first site, then of the second.
std::vector<PcrProduct> FindProducts(const std::vector<SiteRecord>& sites,
                                     const std::vector<ListedPrimer>& primers, bool rfOnly);

// In silico PCR of `primers` on every record of `table` (its `Dna`): sites and products.
// RFTest is switched off when the list holds no F/R pair. Reports progress 0..N over the
// records and throws base::OperationCancelled when cancelled between records.
InSilicoResult RunInSilicoPcr(const seq::SequenceTable& table,
                              const std::vector<ListedPrimer>& primers,
                              const InSilicoParameters& parameters,
                              const oligo::ReactionConditions& conditions,
                              base::Progress& progress);

}  // namespace amplora::tools
