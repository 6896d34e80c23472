/*
 * Reads and corrects the panel boxes, collects the sequences (back-translating proteins in
 * parallel), and builds the repetition targets once. It then designs every sequence in parallel,
 * each into its own slot of result.Sequences: left and right searches, report tags, product sizes,
 * group marking and pairing. Multiplex combinations are numbered only after all sequences are
 * done. The progress maximum counts three lead steps, one per sequence and one more, and the value
 * returns to 0 at the end.
 */
#include "design/design_primers.hpp"

#include <string_view>
#include <vector>

#include "base/lenient_numbers.hpp"
#include "base/parallel_for.hpp"
#include "design/candidate_scan_others.hpp"
#include "design/design_sides.hpp"
#include "design/group_specific.hpp"
#include "design/pairing.hpp"
#include "seq/alphabet.hpp"
#include "seq/translation.hpp"
#include "settings/option_tags.hpp"

namespace amplora::design {
namespace {

constexpr int32_t kMaxSizeDifference = 10000;
// Progress steps before the sequences: shown, left search, right search.
constexpr int32_t kProgressLead = 3;

// The sequences of a run: the table's records, with a second copy of a single sequence in
// multiplex mode, and their DNA (for molecule type Protein, the back-translation).
struct RunSequences {
    std::vector<const seq::SequenceRecord*> records;
    std::vector<std::string> backTranslations;
    std::vector<std::string_view> dna;
};

RunSequences CollectSequences(const DesignInput& input, PanelMode mode, int32_t workers,
                              base::Progress& progress) {
    RunSequences run;
    for (const auto& record : input.table) run.records.push_back(&record);
    // A lone sequence is listed twice in multiplex mode; both entries point to the same record.
    if (mode == PanelMode::Multiplex && run.records.size() == 1) {
        run.records.push_back(run.records.front());
    }
    const auto count = static_cast<int32_t>(run.records.size());
    if (input.molecule == seq::MoleculeType::Protein) {
        run.backTranslations.resize(static_cast<size_t>(count));
        base::ParallelFor(count, workers, progress, [&](int32_t i) {
            run.backTranslations[static_cast<size_t>(i)] =
                seq::BackTranslate(run.records[static_cast<size_t>(i)]->Protein);
        });
        // The views point into backTranslations or the records' Dna, which must stay unchanged
        // while `dna` is used.
        run.dna.assign(run.backTranslations.begin(), run.backTranslations.end());
    } else {
        for (const auto* record : run.records) run.dna.emplace_back(record->Dna);
    }
    return run;
}

// Everything one sequence's work reads.
struct RunContext {
    const DesignInput& input;
    const RunSequences& sequences;
    const RepetitionTargets& targets;
    PanelMode mode;
    PanelValues panel;
    PairingRules rules;
};

SequenceDesign DesignSequence(const RunContext& run, int32_t i) {
    const seq::SequenceRecord& record = *run.sequences.records[static_cast<size_t>(i)];
    // The view is copied into a string here, since the side searches and pairing take this copy.
    const std::string dna(run.sequences.dna[static_cast<size_t>(i)]);
    // Sequences are numbered from 1.
    const int32_t index = i + 1;
    SideSearchInput side{run.input.settings,
                         run.targets,
                         index,
                         record.Title,
                         dna,
                         run.mode == PanelMode::Inverse,
                         run.input.molecule == seq::MoleculeType::Protein};
    SideSearchResult left = DesignLeftPrimers(side);
    SideSearchResult right = DesignRightPrimers(side);

    SequenceDesign d;
    d.SequenceIndex = index;
    d.Title = record.Title;
    d.Inverse = left.inverse;
    d.LeftPrimers = std::move(left.primers);
    d.RightPrimers = std::move(right.primers);
    d.LeftMissingSnpSite = std::move(left.missingSnpSite);
    d.RightMissingSnpSite = std::move(right.missingSnpSite);
    // Left-side corrections come before right-side ones.
    d.ScanCorrections = std::move(left.corrections);
    d.ScanCorrections.insert(d.ScanCorrections.end(), right.corrections.begin(),
                             right.corrections.end());
    settings::ReportTags tags = settings::ReadReportTags(run.input.settings, record.Title);
    d.ReportLeft = tags.leftList;
    d.ReportRight = tags.rightList;
    d.ReportCombinations = tags.combinations;
    d.CombinationLimit = tags.combinationLimit;
    settings::ProductSizeRange sizes = settings::ReadProductSizeRange(record.Title);
    d.MinProductSize = sizes.minimum;
    d.MaxProductSize = sizes.maximum;
    if (run.mode == PanelMode::GroupSpecific) {
        // Marking compares each primer against the DNA of every sequence in the run.
        MarkGroupPrimers(d.LeftPrimers, index, run.sequences.dna, run.panel);
        MarkGroupPrimers(d.RightPrimers, index, run.sequences.dna, run.panel);
    }
    PairPrimers(d, dna, run.rules, 1);
    return d;
}

// Multiplex combinations are numbered over all sequences and collected in order.
void NumberMultiplexPairs(DesignResult& result) {
    int32_t number = 0;
    for (size_t s = 0; s < result.Sequences.size(); ++s) {
        auto& combinations = result.Sequences[s].Combinations;
        for (size_t c = 0; c < combinations.size(); ++c) {
            combinations[c].Number = ++number;
            result.MultiplexPairs.push_back({static_cast<int32_t>(s), static_cast<int32_t>(c)});
        }
    }
}

}  // namespace

PcrPanel PanelForMode(PanelMode mode) {
    PcrPanel panel;
    panel.mode = mode;
    // Only group-specific mode gets default box texts; other modes keep them default-constructed.
    if (mode == PanelMode::GroupSpecific) {
        panel.mPCRfilter = std::to_string(kGroupBoxes.filter);
        panel.GrSimText = std::to_string(kGroupBoxes.grSim);
    }
    return panel;
}

PanelValues ReadPanel(PcrPanel& panel) {
    PanelValues values;
    if (panel.mode == PanelMode::GroupSpecific) {
        values.GroupSimilarity = base::ParseDecimal(panel.GrSimText);
        // A similarity outside 50..100 falls back to its default, and the box text is rewritten to
        // match.
        if (values.GroupSimilarity < 50 || values.GroupSimilarity > 100) {
            values.GroupSimilarity = kGroupBoxes.grSim;
            panel.GrSimText = std::to_string(kGroupBoxes.grSim);
        }
        values.GroupMismatches = base::ParseInteger(panel.mPCRfilter);
        // Only 0..3 mismatches are kept, and a similarity of exactly 100 forces 0: similarity
        // "100" with filter "2" leaves 0 and the box reads "0".
        if (values.GroupMismatches < 0 || values.GroupMismatches >= 4 ||
            values.GroupSimilarity == 100) {
            values.GroupMismatches = 0;
            panel.mPCRfilter = "0";
        }
        values.CommonOnly = panel.ReportPairs;
    } else if (panel.mode == PanelMode::Multiplex) {
        values.MinSizeDifference = base::ParseInteger(panel.mPCRfilter);
        if (values.MinSizeDifference < 0 || values.MinSizeDifference > kMaxSizeDifference) {
            values.MinSizeDifference = kMultiplexBoxes.filter;
            panel.mPCRfilter = std::to_string(kMultiplexBoxes.filter);
        }
    }
    return values;
}

DesignResult DesignPrimers(const DesignInput& input, PcrPanel& panel, base::Progress& progress) {
    DesignResult result;
    result.Mode = panel.mode;
    // With an empty table, only Mode is set; the panel is not read and progress is not touched.
    if (input.table.Count() == 0) return result;
    result.Panel = ReadPanel(panel);

    // Sized on the table count. The design loop below recomputes the count with the collected
    // sequences, which is one more for a lone multiplex sequence.
    const int32_t workers = base::WorkerCount(input.threads, input.table.Count());
    RunSequences sequences = CollectSequences(input, panel.mode, workers, progress);
    const auto count = static_cast<int32_t>(sequences.records.size());
    result.SequenceCount = count;
    progress.SetMaximum(count + kProgressLead + 1);
    progress.SetValue(1);

    const settings::Settings& settings = input.settings;
    RepetitionTargets targets(settings);
    RunContext run{input,
                   sequences,
                   targets,
                   panel.mode,
                   result.Panel,
                   PairingRules{settings.QualitySynchron == 1, settings.lnAl, settings.lnb5,
                                settings.conditions}};
    result.Sequences.resize(static_cast<size_t>(count));
    // Each task writes only its own slot of result.Sequences and reads `run` without changing it;
    // the callback shows progress as 3 plus the number done.
    base::ParallelFor(
        count, base::WorkerCount(input.threads, count), progress,
        [&](int32_t i) { result.Sequences[static_cast<size_t>(i)] = DesignSequence(run, i); },
        [&](int32_t done) { progress.SetValue(kProgressLead + done); });

    if (panel.mode == PanelMode::Multiplex) NumberMultiplexPairs(result);
    progress.SetValue(0);
    return result;
}

}  // namespace amplora::design
