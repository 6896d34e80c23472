#pragma once
#include <cstdint>
#include <ostream>
#include <vector>

#include "align/search_settings.hpp"
#include "align/task_runner.hpp"
#include "base/progress.hpp"
#include "seq/sequence_table.hpp"

namespace amplora::align {

// The "Alignment parameters" of the "Clustering" panel, as numbers, with its defaults.
struct ClusterSettings {
    int32_t wSize = 5;        // "Initial searching word size, K: 2...N, nt:"
    int32_t gSize = 10;       // "Gap size between strings, 0...N, nt:"
    int32_t fSize = 15;       // "Filter minimal string length, K+1...N:"
    float SimilarText = 72;   // "Local similarity between strings, 50-100%:"
    int32_t SecFilter = 30;   // "Minimal alignment string length,  K+2...N:"
    bool ClustPurin = false;  // "Purine-Pyrimidine's search (3 time slowly)"
    bool SeqExtract = false;  // "Show sequences"
    bool YesAlign = true;     // "Show alignment"
};

// The corrections at the start of a run, in order: a word size below 1 becomes 10; a gap below
// 1 becomes 20; a filter length below the word size becomes word size + 1; a minimal alignment
// length below the filter length becomes filter length + 1. Returns the corrections made.
std::vector<SettingCorrection> CorrectClusterSettings(ClusterSettings& settings);

// Clustering (`RunClustering`): every sequence against each later one, directly and on the
// antisense reverse strand (protein: written backwards); a sequence opens a cluster with the
// first later sequence it shares an alignment with, and lists every such sequence ("<-" after
// the title of one found on the other strand). A list of one sequence is compared with a copy
// of itself. Writes the report to `out` as it goes (CR LF line ends); progress counts
// sequences; the comparisons are run by `runner` in batches of 4 per worker (`workers`) and
// written in order, so the report is the same for any number. Throws
// base::OperationCancelled when cancelled. An empty list writes nothing.
void RunClustering(std::ostream& out, const seq::SequenceTable& list, seq::MoleculeType molecule,
                   ClusterSettings settings, base::Progress& progress, int32_t workers = 1,
                   const TaskRunner& runner = {});

// Pair similarity ("Pair Sequences Similarity"): the names of the sequences, then the matrix of
// position-by-position `BaseSimilarity` percentages of their `Dna` texts read as aligned rows
// ("###.0" and a blank per cell, "-" for a pair with no column outside gaps). Writes to `out`
// as it goes; progress counts rows; throws base::OperationCancelled when cancelled. A list of
// fewer than two sequences writes nothing.
void PairSimilarity(std::ostream& out, const seq::SequenceTable& list, base::Progress& progress);

}  // namespace amplora::align
