/*
 * Checks a primer list in two parallel passes: each table record becomes a primer, the first pass
 * collects dimers according to the combination mode, and the second computes the properties of
 * each non-empty primer. Each task builds its own DuplexFinder, because a finder reuses one record
 * list between searches. Both passes write into slots indexed by primer, so the output order is
 * the same for any thread count. Primers with nothing to report are dropped after each pass.
 */
#include "tools/primer_list_check.hpp"

#include <optional>

#include "base/parallel_for.hpp"

#include "oligo/base_composition.hpp"
#include "oligo/melting_temperature.hpp"
#include "oligo/primer_quality.hpp"
#include "report/number_format.hpp"
#include "seq/alphabet.hpp"

namespace amplora::tools {
namespace {

// Runs DimerSearch with the panel's values, reusing one record list.
class DuplexFinder {
  public:
    explicit DuplexFinder(const PrimerListParameters& parameters) : parameters_(parameters) {}

    // DimerSearch fills records_ from index 1 and returns the count. Entries 1..count are copied
    // out so the next call can reuse records_.
    std::vector<oligo::DimerRecord> Find(const std::string& a, const std::string& b) {
        const int count =
            oligo::DimerSearch(a, b, static_cast<float>(parameters_.SimDimer), parameters_.MinBase,
                               parameters_.MaxBase, records_, true);
        return {records_.begin() + 1, records_.begin() + 1 + count};
    }

  private:
    // Held by reference, so the parameters must outlive the finder, as they do in
    // RunPrimerListCheck.
    const PrimerListParameters& parameters_;
    oligo::DimerList records_;
};

// Modes 1..3 for primer i: self test, then (except Individual) every other primer; nothing
// when nothing was found or, in AgainstSelected mode, i is not the selected primer.
std::optional<PrimerDimers> SelfAndOthers(int32_t i, const std::vector<ListedPrimer>& primers,
                                          const PrimerListParameters& p, DuplexFinder& finder) {
    // Only the selected primer gets a block in this mode, so a selected value outside 1..n gives
    // no dimer blocks at all.
    if (p.mode == CombinationMode::AgainstSelected && i != p.selected) return std::nullopt;
    const int32_t n = static_cast<int32_t>(primers.size());
    PrimerDimers block{i, {}};
    const std::string& a = primers[i - 1].sequence;
    // The self test comes first and is recorded with the primer's own index as partner.
    if (auto self = finder.Find(a, a); !self.empty()) block.findings.push_back({i, self});
    for (int32_t j = 1; j <= n && p.mode != CombinationMode::Individual; ++j) {
        if (j == i) continue;
        auto cross = finder.Find(a, primers[j - 1].sequence);
        if (!cross.empty()) block.findings.push_back({j, std::move(cross)});
    }
    if (block.findings.empty()) return std::nullopt;
    return block;
}

// Modes 4 and 5 for primer i, which is always listed: F/R tests a forward primer against its
// reverse partners, all-pairs tests it against every primer, itself included.
std::optional<PrimerDimers> EveryPrimer(int32_t i, const std::vector<ListedPrimer>& primers,
                                        const PrimerListParameters& p, DuplexFinder& finder) {
    const int32_t n = static_cast<int32_t>(primers.size());
    PrimerDimers block{i, {}};
    // Example: a primer titled "X1f \r\n" is tested only against primers titled exactly "X1r
    // \r\n". A title without "f \r\n" gives an empty partner and no tests, yet the primer still
    // gets its empty block.
    const std::string partner = p.mode == CombinationMode::ForwardReverse
                                    ? PartnerTitle(primers[i - 1].Title)
                                    : std::string();
    for (int32_t j = 1; j <= n; ++j) {
        if (p.mode == CombinationMode::ForwardReverse &&
            (j == i || partner.empty() || primers[j - 1].Title != partner)) {
            continue;
        }
        auto found = finder.Find(primers[i - 1].sequence, primers[j - 1].sequence);
        if (!found.empty()) block.findings.push_back({j, std::move(found)});
    }
    return block;
}

// Runs task(i) for i = 1..n over `threads` workers with progress 0..n; the results are kept
// in the order of i, whatever the worker that computed them.
template <typename Result, typename Task>
std::vector<Result> OverPrimers(int32_t n, int32_t threads, base::Progress& progress, Task task) {
    // results is sized first so each worker writes only its own slot. ParallelFor's index is
    // 0-based and the task gets index + 1.
    std::vector<Result> results(static_cast<size_t>(n));
    progress.SetMaximum(n);
    base::ParallelFor(
        n, base::WorkerCount(threads, n), progress,
        [&](int32_t index) { results[static_cast<size_t>(index)] = task(index + 1); },
        [&](int32_t finished) { progress.SetValue(finished); });
    return results;
}

PrimerProperties PropertiesOf(int32_t index, const ListedPrimer& primer, bool allModels,
                              const oligo::ReactionConditions& conditions) {
    PrimerProperties p;
    p.primer = index;
    p.name = seq::TitleToName(primer.Title);
    p.length = static_cast<int32_t>(primer.sequence.size());
    p.tm = oligo::MeltingTemperature(primer.sequence, conditions);
    p.tm10 = oligo::Tm10(primer.sequence, conditions);
    p.cg = oligo::BaseComposition(primer.sequence).CGPercent;
    p.weight = static_cast<float>(report::RoundHalfEven(seq::OligoMW(primer.sequence)));
    p.quality = oligo::PrimerQuality(primer.sequence);
    // Model Tms are computed only with allModels; otherwise modelTm stays zeroed.
    for (uint8_t model = 0; allModels && model < p.modelTm.size(); ++model) {
        p.modelTm[model] =
            oligo::MeltingTemperature(model, primer.sequence, conditions.PrimerConcentration,
                                      conditions.KClConcentration, conditions.MgCl2Concentration);
    }
    return p;
}

}  // namespace

PrimerListResult RunPrimerListCheck(const seq::SequenceTable& table,
                                    const PrimerListParameters& parameters,
                                    const oligo::ReactionConditions& conditions,
                                    base::Progress& progress, int32_t threads) {
    PrimerListResult result;
    result.mode = parameters.mode;
    result.allTmShow = parameters.allTmShow;
    // Every record becomes a primer, empty ones included, so 1-based primer indexes follow table
    // order.
    for (const auto& record : table) result.primers.push_back({record.Title, record.Dna});
    const int32_t n = static_cast<int32_t>(result.primers.size());
    const std::vector<ListedPrimer>& primers = result.primers;

    // Modes 4 and 5 give every primer a block; modes 1 to 3 give blocks only to primers with
    // findings.
    const bool everyPrimer = parameters.mode == CombinationMode::ForwardReverse ||
                             parameters.mode == CombinationMode::AllPairs;
    auto dimers = OverPrimers<std::optional<PrimerDimers>>(n, threads, progress, [&](int32_t i) {
        DuplexFinder finder(parameters);
        return everyPrimer ? EveryPrimer(i, primers, parameters, finder)
                           : SelfAndOthers(i, primers, parameters, finder);
    });
    // Dropping the empty slots keeps the remaining blocks in primer order.
    for (auto& block : dimers) {
        if (block) result.dimers.push_back(std::move(*block));
    }

    auto properties =
        OverPrimers<std::optional<PrimerProperties>>(n, threads, progress, [&](int32_t i) {
            const ListedPrimer& primer = primers[static_cast<size_t>(i - 1)];
            // Empty sequences get no property block, so properties can be shorter than primers and
            // must be matched through their primer field.
            if (primer.sequence.empty()) return std::optional<PrimerProperties>();
            return std::optional(PropertiesOf(i, primer, parameters.allTmShow, conditions));
        });
    for (auto& block : properties) {
        if (block) result.properties.push_back(std::move(*block));
    }
    return result;
}

}  // namespace amplora::tools
