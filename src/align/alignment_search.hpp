#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "align/search_settings.hpp"
#include "align/task_runner.hpp"
#include "base/progress.hpp"
#include "report/report_options.hpp"
#include "seq/sequence_table.hpp"

namespace amplora::align {

// The query list of the "Alignment Search" window read from its text box `Text1`: the text
// read like the sequence box; for DNA each record's `Protein` is the cleaned text and `Dna`
// its nucleotide letters; for protein `Protein` is the cleaned text and `Dna` its degenerate
// back-translation.
seq::SequenceTable ReadQueries(std::string_view text, seq::MoleculeType molecule);

// The window's status text for a query list: "3 : DNA: 240" or, for protein,
// "3 :  DNA: 720   Protein: 240".
std::string QueryStatus(const seq::SequenceTable& queries, seq::MoleculeType molecule);

// A stretch of the list text shown in capitals: 1-based start and letters.
struct CapitalStretch {
    int64_t start = 0;
    int64_t length = 0;
};

// What a search produced: the report text (CR LF line ends) and the stretches of the list
// text that "Show uppercase sequence" shows in capitals.
struct SearchResult {
    std::string report;
    std::vector<CapitalStretch> capitals;
};

// The alignment search (`FastSearch`): every query of `queries`, in each ticked orientation,
// aligned against the whole of `list` joined into one text. `settings` are corrected first
// (CorrectSearchSettings). Progress counts queries; the queries are aligned by `runner` in
// batches of 8 per worker (`workers`, the runner's thread count) and written in order, so the
// report is the same for any number. Throws base::OperationCancelled when cancelled. An empty
// query list or list gives an empty result.
SearchResult FastSearch(const seq::SequenceTable& list, const seq::SequenceTable& queries,
                        seq::MoleculeType molecule, SearchSettings settings,
                        const report::ReportOptions& options, base::Progress& progress,
                        int32_t workers = 1, const TaskRunner& runner = {});

// The list text as the main window's box holds it after a search with "Show uppercase
// sequence": `list` joined as the search joins it, the `capitals` stretches in capital letters.
std::string UppercaseListText(const seq::SequenceTable& list, seq::MoleculeType molecule,
                              const std::vector<CapitalStretch>& capitals);

}  // namespace amplora::align
