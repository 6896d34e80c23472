/*
 * Finds in-silico PCR products from primer binding sites. RunInSilicoPcr searches each record for
 * sites with SiteSearch and passes them to FindProducts. FindProducts pairs sites on opposite
 * strands, either across all primers or, when RFTest is set and forward/reverse partners exist,
 * only between partner primers. SitesByPosition sorts sites by position so that each site looks up
 * only the partners within the size limit. ProductFinder computes the size of each candidate
 * product and appends those below the limit.
 */
#include "tools/insilico_pcr.hpp"

#include <algorithm>
#include <utility>

#include "base/line_ends.hpp"
#include "seq/alphabet.hpp"
#include "seq/read_sequences.hpp"

namespace amplora::tools {
namespace {

// Product sizes must be strictly below these limits, so 5000 and 10000 bases are the longest
// products kept.
constexpr int32_t kPairLimit = 5001;  // F/R products are shorter than this
constexpr int32_t kAnyLimit = 10001;  // products of any two primers are shorter than this

// Some sites of one sequence ordered by position, to find the partners of a site within a
// window of positions instead of trying every pair.
class SitesByPosition {
  public:
    SitesByPosition(const std::vector<SiteRecord>& sites, int32_t begin, int32_t end,
                    oligo::SiteStrand strand) {
        // Each entry keeps the site's index into `sites`, so results refer back to the full list.
        for (int32_t i = begin; i < end; ++i) {
            if (sites[i].strand == strand) byPosition_.emplace_back(sites[i].position, i);
        }
        std::sort(byPosition_.begin(), byPosition_.end());
    }

    // Appends the indices of the sites whose position lies strictly between lo and hi.
    void Between(int64_t lo, int64_t hi, std::vector<int32_t>& out) const {
        // The key (lo, INT32_MAX), compared on position only, finds the first position above lo,
        // so lo itself is excluded.
        auto it = std::upper_bound(byPosition_.begin(), byPosition_.end(),
                                   std::pair<int64_t, int32_t>(lo, INT32_MAX),
                                   [](const auto& a, const auto& b) { return a.first < b.first; });
        for (; it != byPosition_.end() && it->first < hi; ++it) out.push_back(it->second);
    }

  private:
    std::vector<std::pair<int64_t, int32_t>> byPosition_;
};

// The sites of each primer: [first, end) index ranges, per 1-based primer index.
std::vector<std::pair<int32_t, int32_t>> PrimerRanges(const std::vector<SiteRecord>& sites,
                                                      size_t primerCount) {
    // Index 0 stays {0, 0} because primers are numbered from 1. A range runs from a primer's first
    // site to just past its last, so it holds only that primer's sites when they lie together in
    // `sites`.
    std::vector<std::pair<int32_t, int32_t>> ranges(primerCount + 1, {0, 0});
    for (int32_t i = 0; i < static_cast<int32_t>(sites.size()); ++i) {
        auto& range = ranges[static_cast<size_t>(sites[i].primer)];
        // An empty range means no site has been seen yet for this primer.
        if (range.first == range.second) range.first = i;
        range.second = i + 1;
    }
    return ranges;
}

class ProductFinder {
  public:
    ProductFinder(const std::vector<SiteRecord>& sites, const std::vector<ListedPrimer>& primers,
                  std::vector<PcrProduct>& out)
        : sites_(sites), primers_(primers), out_(out) {}

    // Products of site `first` with the sites of `partners` lying on its other strand
    // downstream (first on the direct strand) or upstream (first on the complementary one), in
    // site order.
    void Partners(int32_t first, const SitesByPosition& direct,
                  const SitesByPosition& complementary, int32_t limit) {
        const SiteRecord& s = sites_[first];
        const bool onDirect = s.strand == oligo::SiteStrand::Direct;
        candidates_.clear();
        if (onDirect) {
            complementary.Between(s.position, int64_t{s.position} + limit, candidates_);
        } else {
            direct.Between(int64_t{s.position} - limit, s.position, candidates_);
        }
        // Between yields sites in position order; sorting by index restores site order.
        std::sort(candidates_.begin(), candidates_.end());
        for (int32_t other : candidates_) {
            // The direct-strand site is always the upstream one of a product.
            const int32_t up = onDirect ? first : other;
            const int32_t down = onDirect ? other : first;
            const int32_t size = Size(sites_[up], sites_[down]);
            if (size < limit) out_.push_back({up, down, size});
        }
    }

  private:
    int32_t PrimerLength(const SiteRecord& s) const {
        return static_cast<int32_t>(primers_[static_cast<size_t>(s.primer - 1)].sequence.size());
    }

    int32_t Size(const SiteRecord& up, const SiteRecord& down) const {
        const int32_t unlaid = PrimerLength(up) - static_cast<int32_t>(up.primerPart.size());
        // The size is the span between the two sites, plus the downstream primer's length, plus
        // the part of the upstream primer not laid on the sequence. Example: sites at 100 and 300,
        // a 20-nt downstream primer and a 22-nt upstream primer with 18 laid give 200 + 20 + 4 =
        // 224.
        return down.position - up.position + PrimerLength(down) + std::max(unlaid, 0);
    }

    const std::vector<SiteRecord>& sites_;
    const std::vector<ListedPrimer>& primers_;
    std::vector<PcrProduct>& out_;
    std::vector<int32_t> candidates_;
};

}  // namespace

std::vector<ListedPrimer> ParsePrimerList(std::string_view text) {
    seq::SequenceTable table;
    int32_t format = 0;
    // Line ends are converted to CR LF before reading; the detected format is not used.
    seq::ReadSequences(base::ToCrLf(text), table, format);
    std::vector<ListedPrimer> primers;
    primers.reserve(static_cast<size_t>(table.Count()));
    for (const seq::SequenceRecord& record : table) {
        std::string dna;
        seq::CleanSequence(record.Dna, dna);
        // Records whose cleaned sequence is empty are dropped.
        if (!dna.empty()) primers.push_back({record.Title, std::move(dna)});
    }
    return primers;
}

std::string PrimerListStatus(const std::vector<ListedPrimer>& primers) {
    if (primers.empty()) return "Paste primer's list (Ctrl-V): ";
    if (primers.size() == 1) {
        return "Primer :" + std::to_string(primers[0].sequence.size()) + "nt                ";
    }
    size_t total = 0;
    for (const ListedPrimer& p : primers) total += p.sequence.size();
    return "Primer's list: " + std::to_string(primers.size()) + " : " + std::to_string(total) +
           "nt          ";
}

bool HasForwardReversePair(const std::vector<ListedPrimer>& primers) {
    for (const ListedPrimer& a : primers) {
        const std::string partner = PartnerTitle(a.Title);
        if (partner.empty()) continue;
        for (const ListedPrimer& b : primers) {
            // The address test keeps a primer from pairing with itself; two separate entries with
            // the same title still count as a pair.
            if (&b != &a && b.Title == partner) return true;
        }
    }
    return false;
}

std::vector<PcrProduct> FindProducts(const std::vector<SiteRecord>& sites,
                                     const std::vector<ListedPrimer>& primers, bool rfOnly) {
    std::vector<PcrProduct> products;
    ProductFinder finder(sites, primers, products);
    const int32_t n = static_cast<int32_t>(sites.size());
    if (!rfOnly) {
        // With all primers, only direct-strand sites start a search, so each pair is found once;
        // the direct index is left empty because it is never consulted.
        const SitesByPosition none(sites, 0, 0, oligo::SiteStrand::Direct);
        const SitesByPosition complementary(sites, 0, n, oligo::SiteStrand::Complementary);
        for (int32_t i = 0; i < n; ++i) {
            if (sites[i].strand == oligo::SiteStrand::Direct) {
                finder.Partners(i, none, complementary, kAnyLimit);
            }
        }
        return products;
    }
    // In forward/reverse mode, each primer a with a partner b pairs a's sites on either strand
    // with b's sites on the other strand.
    const auto ranges = PrimerRanges(sites, primers.size());
    for (size_t a = 0; a < primers.size(); ++a) {
        const std::string partner = PartnerTitle(primers[a].Title);
        if (partner.empty()) continue;
        for (size_t b = 0; b < primers.size(); ++b) {
            if (b == a || primers[b].Title != partner) continue;
            const auto [bFirst, bEnd] = ranges[b + 1];
            const SitesByPosition direct(sites, bFirst, bEnd, oligo::SiteStrand::Direct);
            const SitesByPosition complementary(sites, bFirst, bEnd,
                                                oligo::SiteStrand::Complementary);
            const auto [aFirst, aEnd] = ranges[a + 1];
            for (int32_t i = aFirst; i < aEnd; ++i) {
                finder.Partners(i, direct, complementary, kPairLimit);
            }
        }
    }
    return products;
}

InSilicoResult RunInSilicoPcr(const seq::SequenceTable& table,
                              const std::vector<ListedPrimer>& primers,
                              const InSilicoParameters& parameters,
                              const oligo::ReactionConditions& conditions,
                              base::Progress& progress) {
    InSilicoResult result;
    result.primers = primers;
    // Pair-only mode is used only when RFTest is set and the list holds at least one
    // forward/reverse pair; otherwise any two primers may form a product.
    result.RFTest = parameters.RFTest && HasForwardReversePair(primers);
    progress.SetMaximum(table.Count());
    int32_t done = 0;
    for (const seq::SequenceRecord& record : table) {
        base::ThrowIfCancelled(progress);
        SequenceSites entry;
        entry.Title = record.Title;
        entry.sites = SiteSearch(record.Dna, primers, parameters.rules, conditions);
        entry.products = FindProducts(entry.sites, primers, result.RFTest);
        result.sequences.push_back(std::move(entry));
        progress.SetValue(++done);
    }
    return result;
}

}  // namespace amplora::tools
