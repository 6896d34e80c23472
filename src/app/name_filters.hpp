#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/progress.hpp"
#include "report/report_options.hpp"
#include "seq/sequence_table.hpp"

namespace amplora::app {

class Workspace;

// The modes of the name filters: repeats by title (1), by sequence (2), by title or sequence
// (3); titles holding every word (4) or at least one word (5). None: nothing to search.
enum class NameFilterMode : int32_t {
    None = 0,
    SameTitle = 1,
    SameSequence = 2,
    SameTitleOrSequence = 3,
    AllWords = 4,
    AnyWord = 5,
};

// What the `SQL` window holds when "Search" is pressed.
struct NameFilterRequest {
    // `SqlText` is enabled ("Names Accessions Filter"); disabled for "Repeat Accessions Filter".
    bool SqlTextEnabled = true;
    std::string SqlText;
    // The text between two words of `SqlText`, used as typed; may be several characters long.
    std::string Separator = " ";
    bool ANDOption = false;
    bool NameExactly = false;
    bool SeqExactly = false;
    bool RemoveItem = false;
};

// The mode a request runs: the ticked repeat boxes override the words. The repeat filter with
// neither box ticked runs no test (None) but still writes its report.
NameFilterMode ChooseNameFilterMode(const NameFilterRequest& request);

// False when "Search" does nothing at all (no report, no removal): `SqlText` is enabled and
// empty.
bool HasWork(const NameFilterRequest& request);

// The search text lowered and split at every occurrence of `separator` (none when it is
// empty: one word). An empty word between two separators stays empty and matches no title.
std::vector<std::string> SearchWords(std::string_view sqlText, std::string_view separator);

// The outcome of one search.
struct NameFilterResult {
    // The report: the heading lines when `ShowInfo` is on, then each record written as its
    // `Title` and its sequence followed by CR LF.
    std::string Report;
    // How many records the report lists (one per equal pair in modes 1 to 3).
    int64_t Written = 0;
    // How many records were removed (0 without `RemoveItem`).
    int32_t Removed = 0;
    // With `RemoveItem`: the records left (those whose sequence is not empty), in list order.
    seq::SequenceTable Remaining;
    // With `RemoveItem`: the indices (1-based) of the remaining records in the searched table.
    std::vector<int32_t> Kept;
    // With `RemoveItem`: the rebuilt sequence box, " \r\n" + `Title` + sequence per remaining
    // record.
    std::string RebuiltBox;
};

// Runs the name filter of `request` over `table`, whose `Dna` (DNA & RNA) or `Protein`
// (Protein) text is "the sequence"; a record with an empty sequence counts as removed. Every
// mode indexes titles and sequences, so the time grows with the records plus the lines
// written. Reports progress per record and stops with base::OperationCancelled.
NameFilterResult RunNameFilter(const seq::SequenceTable& table, seq::MoleculeType type,
                               const NameFilterRequest& request,
                               const report::ReportOptions& options, base::Progress& progress);

// Hands the remaining records of a removal to `ws`. After "Load to Memory" (`OpenSpecial` 1)
// or with interpretation off the table becomes the remaining records at once; with
// interpretation on the table follows from the rebuilt box. Returns false after "Load to
// Memory", where the box stays empty, else true: the caller then sets the box to RebuiltBox.
bool TakeRemainingRecords(Workspace& ws, NameFilterResult& result);

}  // namespace amplora::app
