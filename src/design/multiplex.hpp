#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/progress.hpp"
#include "design/design_result.hpp"
#include "design/multiplex_conflicts.hpp"
#include "design/multiplex_sets.hpp"
#include "oligo/dimer_search.hpp"

namespace amplora::design {

// The check boxes and values of the "Multiplex PCR" panel that the analysis reads.
struct MultiplexOptions {
    bool reportDimers = false;     // "Report primer dimers" (`PrimerDimerCheck`)
    bool conflictTable = false;    // "Report non compatible primer pairs as table" (`TableCheck`)
    bool compatibleTable = false;  // "Report compatible primer pairs as table" (`ReportCompatible`)
    bool reportSets = false;  // "Report compatible combination of pair primers" (`ReportPairs`)
    bool sizeControl = true;  // "PCR product size control" (`mPCRbandSize`)
    // The set limit (MultiplexSetLimit of the "Maximum compatible primer pairs combination
    // reported:" box).
    int32_t setLimit = 99;
    // Dimer test of two primers: bases at the 3' end (`lnAl`) and internal bases (`lbase5`).
    int32_t end3Min = 7;
    int32_t internalMin = 10;
};

// Pair counts above this need the user's confirmation before the analysis runs.
inline constexpr int32_t kMultiplexQuickPairs = 300;
// The title of the confirmation question.
inline constexpr const char* kMultiplexQuestionTitle = "Do you want to continue ?";

// True when the analysis has work: the run has pairs and at least one report part is chosen.
bool MultiplexWanted(const DesignResult& result, const MultiplexOptions& options);

// True when `pairCount` pairs need the confirmation question first (more than 300).
bool MultiplexNeedsConfirmation(int32_t pairCount);

// The confirmation question: "Number of primer combinations very big for the fast analysis: "
// and the pair count.
std::string MultiplexQuestion(int32_t pairCount);

// Two candidates that form at least one dimer, with the pictograms of every dimer found.
struct CandidateDimers {
    std::string firstName;
    std::string secondName;
    std::vector<oligo::DimerRecord> dimers;
};

// The sets found for one pair of the first group.
struct FirstPairSets {
    int32_t firstPair = 0;
    MultiplexSetsFound found;
};

// What the analysis found over the pairs 1..pairCount of a multiplex run.
struct MultiplexAnalysis {
    int32_t pairCount = 0;
    MultiplexGroups groups;
    // Product length of pair p at index p - 1 (`CombinationLength`).
    std::vector<int32_t> lengths;
    PairConflictTable conflicts;
    // With "Report primer dimers": every two candidates with a dimer, lefts numbered before
    // rights, in the order of the first then the second candidate.
    std::vector<CandidateDimers> dimers;
    // With "Report compatible combination of pair primers": the first pairs with sets.
    std::vector<FirstPairSets> sets;
};

// `MultiplexCompatibility`: tests every two pairs of different sequences for primer dimers
// (the left and right primers of the first against those of the second, stopping at the first
// dimer; a result between two candidates is remembered), then searches the sets of one pair
// per sequence. Progress: maximum = pair count, value = the pair being tested, then the first
// pair being extended. Throws base::OperationCancelled when cancelled.
MultiplexAnalysis MultiplexCompatibility(const DesignResult& result,
                                         const MultiplexOptions& options, base::Progress& progress);

}  // namespace amplora::design
