/*
 * Runs the primer list test in two phases that share one Progress. The first phase is a dimer
 * search: every mode calls DimerSearch through one DuplexFinder. Forward/reverse and all-pairs
 * modes go through EveryPrimerPass, the other modes through SelfAndOthersPass. The second phase
 * computes the properties of each primer that has a sequence. The result keeps a copy of the
 * titles and sequences, and the dimer blocks and property blocks point into it with 1-based
 * indexes.
 */
#include "tools/primer_list_test.hpp"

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
    // Only a reference is stored, so the parameters must outlive the finder.
    explicit DuplexFinder(const PrimerListParameters& parameters) : parameters_(parameters) {}

    // DimerSearch fills records_ from index 1 and returns how many it found; element 0 is not part
    // of the result. Because records_ is a member, its storage is reused between calls.
    std::vector<oligo::DimerRecord> Find(const std::string& a, const std::string& b) {
        const int count =
            oligo::DimerSearch(a, b, static_cast<float>(parameters_.SimDimer), parameters_.MinBase,
                               parameters_.MaxBase, records_, true);
        return {records_.begin() + 1, records_.begin() + 1 + count};
    }

  private:
    const PrimerListParameters& parameters_;
    oligo::DimerList records_;
};

// Modes 1..3: self test, then (except Individual) every other primer; a primer is listed
// only when something was found.
void SelfAndOthersPass(const std::vector<ListedPrimer>& primers, const PrimerListParameters& p,
                       DuplexFinder& finder, report::Progress& progress,
                       std::vector<PrimerDimers>& out) {
    const int32_t n = static_cast<int32_t>(primers.size());
    for (int32_t i = 1; i <= n; ++i) {
        report::ThrowIfCancelled(progress);
        progress.SetValue(i);
        // In against-selected mode only the selected primer, a 1-based index, is tested, but
        // progress still steps through every primer.
        if (p.mode == CombinationMode::AgainstSelected && i != p.selected) continue;
        PrimerDimers block{i, {}};
        const std::string& a = primers[i - 1].sequence;
        // The self-dimer finding always comes first in a block and uses the primer's own index as
        // the partner.
        if (auto self = finder.Find(a, a); !self.empty()) block.findings.push_back({i, self});
        for (int32_t j = 1; j <= n && p.mode != CombinationMode::Individual; ++j) {
            if (j == i) continue;
            auto cross = finder.Find(a, primers[j - 1].sequence);
            if (!cross.empty()) block.findings.push_back({j, std::move(cross)});
        }
        // Primers with no findings at all are left out of the output in these modes.
        if (!block.findings.empty()) out.push_back(std::move(block));
    }
}

// Modes 4 and 5: every primer is listed; F/R tests a forward primer against its reverse
// partners, all-pairs tests every primer against every primer, itself included.
void EveryPrimerPass(const std::vector<ListedPrimer>& primers, const PrimerListParameters& p,
                     DuplexFinder& finder, report::Progress& progress,
                     std::vector<PrimerDimers>& out) {
    const int32_t n = static_cast<int32_t>(primers.size());
    for (int32_t i = 1; i <= n; ++i) {
        report::ThrowIfCancelled(progress);
        progress.SetValue(i);
        PrimerDimers block{i, {}};
        // Only forward/reverse mode needs the partner title; all-pairs mode leaves it empty and
        // never reads it.
        const std::string partner = p.mode == CombinationMode::ForwardReverse
                                        ? PartnerTitle(primers[i - 1].Title)
                                        : std::string();
        for (int32_t j = 1; j <= n; ++j) {
            // In forward/reverse mode, j is tested only when its title equals the partner title
            // and j is not i. A primer whose PartnerTitle is empty gets no findings.
            if (p.mode == CombinationMode::ForwardReverse &&
                (j == i || partner.empty() || primers[j - 1].Title != partner)) {
                continue;
            }
            auto found = finder.Find(primers[i - 1].sequence, primers[j - 1].sequence);
            if (!found.empty()) block.findings.push_back({j, std::move(found)});
        }
        // The block is pushed even when it holds no findings, so these modes list every primer.
        out.push_back(std::move(block));
    }
}

// index is the primer's 1-based position and is stored so the report writers can look the sequence
// up again.
PrimerProperties PropertiesOf(int32_t index, const ListedPrimer& primer, bool allModels,
                              const oligo::ReactionConditions& conditions) {
    PrimerProperties p;
    p.primer = index;
    p.name = seq::TitleToName(primer.Title);
    p.length = static_cast<int32_t>(primer.sequence.size());
    p.tm = oligo::MeltingTemperature(primer.sequence, conditions);
    p.tm10 = oligo::Tm10(primer.sequence, conditions);
    p.cg = oligo::BaseComposition(primer.sequence).CGPercent;
    // The weight is rounded half-to-even to a whole number before it is stored as a float.
    p.weight = static_cast<float>(report::RoundHalfEven(seq::OligoMW(primer.sequence)));
    p.quality = oligo::PrimerQuality(primer.sequence);
    // Per-model Tm values are computed only when allModels is set; otherwise modelTm keeps its
    // default contents.
    for (uint8_t model = 0; allModels && model < p.modelTm.size(); ++model) {
        p.modelTm[model] =
            oligo::MeltingTemperature(model, primer.sequence, conditions.PrimerConcentration,
                                      conditions.KClConcentration, conditions.MgCl2Concentration);
    }
    return p;
}

}  // namespace

PrimerListResult RunPrimerListTest(const seq::SequenceTable& table,
                                   const PrimerListParameters& parameters,
                                   const oligo::ReactionConditions& conditions,
                                   report::Progress& progress) {
    PrimerListResult result;
    result.mode = parameters.mode;
    result.allTmShow = parameters.allTmShow;
    // Every record is copied, including records with empty DNA, so indexes match the table's
    // order.
    for (const auto& record : table) result.primers.push_back({record.Title, record.Dna});
    const int32_t n = static_cast<int32_t>(result.primers.size());

    DuplexFinder finder(parameters);
    progress.SetMaximum(n);
    if (parameters.mode == CombinationMode::ForwardReverse ||
        parameters.mode == CombinationMode::AllPairs) {
        EveryPrimerPass(result.primers, parameters, finder, progress, result.dimers);
    } else {
        SelfAndOthersPass(result.primers, parameters, finder, progress, result.dimers);
    }

    // The progress maximum is set again so the property phase also counts from 1 to n.
    progress.SetMaximum(n);
    for (int32_t i = 1; i <= n; ++i) {
        report::ThrowIfCancelled(progress);
        progress.SetValue(i);
        const ListedPrimer& primer = result.primers[i - 1];
        // Empty sequences keep their place in primers but get no property block, so property
        // indexes can skip numbers.
        if (primer.sequence.empty()) continue;
        result.properties.push_back(PropertiesOf(i, primer, parameters.allTmShow, conditions));
    }
    return result;
}

}  // namespace amplora::tools
