/*
 * Runs the multiplex compatibility analysis over the design's pairs. Pairs are grouped by
 * sequence, and each pair's left and right candidates get a run-wide number. Every two pairs of
 * different groups are tested for primer dimers, and DimerMemory searches each ordered candidate
 * pair at most once. The resulting conflict table and the product lengths then drive the set
 * search, started from each pair of the first group. Progress and cancellation are checked once
 * per tested pair and once per first pair.
 */
#include "design/multiplex.hpp"

#include <array>
#include <map>
#include <utility>

#include "design/primer_names.hpp"

namespace amplora::design {
namespace {

// The dimer test of primer design: similarity 80 %.
constexpr float kDimerSimilarity = 80;

// A candidate of the run: lefts of all sequences numbered first, then all rights.
struct CandidateRef {
    int32_t id = 0;
    const PrimerCandidate* primer = nullptr;
};

// The candidates of every pair, with their run-wide numbers.
class PairCandidates {
  public:
    explicit PairCandidates(const DesignResult& result) {
        std::vector<int32_t> leftOffset;
        std::vector<int32_t> rightOffset;
        int32_t lefts = 0;
        int32_t rights = 0;
        for (const SequenceDesign& sequence : result.Sequences) {
            leftOffset.push_back(lefts);
            rightOffset.push_back(rights);
            lefts += static_cast<int32_t>(sequence.LeftPrimers.size());
            rights += static_cast<int32_t>(sequence.RightPrimers.size());
        }
        // Entries are appended in MultiplexPairs order, so entry p - 1 holds pair p's candidates.
        for (const MultiplexPair& pair : result.MultiplexPairs) {
            const auto s = static_cast<size_t>(pair.Sequence);
            const SequenceDesign& sequence = result.Sequences[s];
            const Combination& combination =
                sequence.Combinations[static_cast<size_t>(pair.Combination)];
            const auto left = static_cast<size_t>(combination.Left);
            const auto right = static_cast<size_t>(combination.Right);
            // Numbers are 0-based, with rights after all lefts. E.g. two sequences with 4 and 5
            // lefts and 3 and 2 rights: lefts ends at 9, so right 1 of the second sequence gets 9
            // + 3 + 1 = 13.
            left_.push_back({leftOffset[s] + combination.Left, &sequence.LeftPrimers[left]});
            right_.push_back(
                {lefts + rightOffset[s] + combination.Right, &sequence.RightPrimers[right]});
        }
    }

    // Pair is 1-based, from 1 to the pair count.
    const CandidateRef& Left(int32_t pair) const { return left_[static_cast<size_t>(pair - 1)]; }
    const CandidateRef& Right(int32_t pair) const { return right_[static_cast<size_t>(pair - 1)]; }

  private:
    std::vector<CandidateRef> left_;
    std::vector<CandidateRef> right_;
};

// The candidate dimer memory: dimer counts of candidate pairs already searched, keyed by the
// first and the second candidate's numbers as tested.
class DimerMemory {
  public:
    DimerMemory(const MultiplexOptions& options) : options_(options) {}

    bool FormDimer(const CandidateRef& a, const CandidateRef& b) {
        // try_emplace adds the key only on its first visit, so the search runs once per ordered
        // candidate pair; (a, b) and (b, a) are kept apart.
        auto [it, added] = counts_.try_emplace({a.id, b.id}, 0);
        if (added) {
            oligo::DimerList records;
            it->second =
                oligo::DimerSearch(a.primer->Sequence, b.primer->Sequence, kDimerSimilarity,
                                   options_.end3Min, options_.internalMin, records, false);
            // Only dimer-forming pairs are kept, together with their primers, for the pictograms.
            if (it->second > 0) found_.emplace(it->first, std::make_pair(a.primer, b.primer));
        }
        return it->second > 0;
    }

    // Every two candidates with a dimer, with the pictograms of each dimer.
    std::vector<CandidateDimers> Pictograms() const {
        std::vector<CandidateDimers> list;
        for (const auto& [key, primers] : found_) {
            CandidateDimers entry{PrimerName(*primers.first), PrimerName(*primers.second), {}};
            oligo::DimerList records;
            // The search is run again with its last argument true, because the records of the
            // counting pass were discarded.
            const int count = oligo::DimerSearch(primers.first->Sequence, primers.second->Sequence,
                                                 kDimerSimilarity, options_.end3Min,
                                                 options_.internalMin, records, true);
            // The records are read from position 1, so the count found fills positions 1 to count.
            entry.dimers.assign(records.begin() + 1, records.begin() + 1 + count);
            list.push_back(std::move(entry));
        }
        return list;
    }

  private:
    // Held by reference, so the options must outlive this memory.
    const MultiplexOptions& options_;
    std::map<std::pair<int32_t, int32_t>, int32_t> counts_;
    std::map<std::pair<int32_t, int32_t>, std::pair<const PrimerCandidate*, const PrimerCandidate*>>
        found_;
};

// One pair per sequence with combinations, in sequence order.
MultiplexGroups GroupsOf(const DesignResult& result) {
    MultiplexGroups groups;
    for (const SequenceDesign& sequence : result.Sequences) {
        if (sequence.Combinations.empty()) continue;
        // ends starts as {0}, so back() is the running total. E.g. 3, 0 and 2 combinations give
        // ends {0, 3, 5}; the empty sequence adds no group.
        groups.ends.push_back(groups.ends.back() +
                              static_cast<int32_t>(sequence.Combinations.size()));
    }
    return groups;
}

std::vector<int32_t> LengthsOf(const DesignResult& result) {
    std::vector<int32_t> lengths;
    // Pair p's length lands at index p - 1, in MultiplexPairs order.
    for (const MultiplexPair& pair : result.MultiplexPairs) {
        const SequenceDesign& sequence = result.Sequences[static_cast<size_t>(pair.Sequence)];
        lengths.push_back(
            sequence.Combinations[static_cast<size_t>(pair.Combination)].CombinationLength());
    }
    return lengths;
}

// True when a primer of pair p1 forms a dimer with a primer of pair p2.
bool PairsConflict(const PairCandidates& candidates, DimerMemory& memory, int32_t p1, int32_t p2) {
    const CandidateRef& l1 = candidates.Left(p1);
    const CandidateRef& r1 = candidates.Right(p1);
    const CandidateRef& l2 = candidates.Left(p2);
    const CandidateRef& r2 = candidates.Right(p2);
    // Stops at the first dimer, so the remaining tests for these two pairs are neither run nor
    // remembered.
    return memory.FormDimer(l1, r2) || memory.FormDimer(l1, l2) || memory.FormDimer(r1, r2) ||
           memory.FormDimer(r1, l2);
}

void FindConflicts(MultiplexAnalysis& analysis, const PairCandidates& candidates,
                   DimerMemory& memory, base::Progress& progress) {
    for (int32_t p1 = 1; p1 < analysis.pairCount; ++p1) {
        base::ThrowIfCancelled(progress);
        progress.SetValue(p1);
        // Only pairs of later groups are tested, so two pairs of one sequence never conflict.
        // Because pairs are numbered group by group, once p1 reaches the last group every later p1
        // is there too, and the loop ends. E.g. with ends {0, 3, 5}, pairs 1 to 3 are tested
        // against 4 and 5, and p1 = 4 stops the loop.
        const int32_t nextGroup = analysis.groups.GroupOf(p1) + 1;
        if (nextGroup > analysis.groups.GroupCount()) break;
        for (int32_t p2 = analysis.groups.First(nextGroup); p2 <= analysis.pairCount; ++p2) {
            // Set marks both directions, so the table stays symmetric.
            if (PairsConflict(candidates, memory, p1, p2)) analysis.conflicts.Set(p1, p2);
        }
    }
}

void FindSets(MultiplexAnalysis& analysis, const DesignResult& result,
              const MultiplexOptions& options, base::Progress& progress) {
    // The minimal size difference comes from the panel; the other rules come from the multiplex
    // options.
    const MultiplexSetRules rules{options.sizeControl, result.Panel.MinSizeDifference,
                                  options.setLimit};
    for (int32_t k = analysis.groups.First(1); k <= analysis.groups.Last(1); ++k) {
        base::ThrowIfCancelled(progress);
        progress.SetValue(k);
        MultiplexSetsFound found =
            SearchMultiplexSets(analysis.conflicts, analysis.groups, analysis.lengths, rules, k);
        // First pairs with no set are left out of the list.
        if (found.count > 0) analysis.sets.push_back({k, std::move(found)});
    }
}

}  // namespace

bool MultiplexWanted(const DesignResult& result, const MultiplexOptions& options) {
    return !result.MultiplexPairs.empty() && (options.reportSets || options.conflictTable ||
                                              options.reportDimers || options.compatibleTable);
}

bool MultiplexNeedsConfirmation(int32_t pairCount) {
    // E.g. 300 pairs run at once, while 301 ask first.
    return pairCount > kMultiplexQuickPairs;
}

std::string MultiplexQuestion(int32_t pairCount) {
    return "Number of primer combinations very big for the fast analysis: " +
           std::to_string(pairCount);
}

MultiplexAnalysis MultiplexCompatibility(const DesignResult& result,
                                         const MultiplexOptions& options,
                                         base::Progress& progress) {
    MultiplexAnalysis analysis;
    analysis.pairCount = static_cast<int32_t>(result.MultiplexPairs.size());
    analysis.groups = GroupsOf(result);
    analysis.lengths = LengthsOf(result);
    analysis.conflicts = PairConflictTable(analysis.pairCount);
    // With no pairs, the empty table and groups are returned before progress is touched.
    if (analysis.pairCount == 0) return analysis;
    progress.SetMaximum(analysis.pairCount);

    const PairCandidates candidates(result);
    DimerMemory memory(options);
    // Conflicts must be complete before the pictograms are read from the memory and before the set
    // search, which reads only the table.
    FindConflicts(analysis, candidates, memory, progress);
    if (options.reportDimers) analysis.dimers = memory.Pictograms();
    if (options.reportSets) FindSets(analysis, result, options, progress);
    progress.SetValue(0);
    return analysis;
}

}  // namespace amplora::design
