#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "report/report_options.hpp"
#include "report/workbook.hpp"
#include "seq/sequence_table.hpp"

namespace amplora::align {

// One list-side fragment collected from a saved alignment search report ("Collecting to Excel
// Steet"): the query name in force where it was found, the fragment's letters and their
// antisense reverse.
struct CollectedFragment {
    std::string queryName;
    std::string text;
    std::string antisenseReverse;
};

// Reads a saved search report: a line holding ">" sets the query name (the line from its second
// character); after a line holding "Similarity=", the third non-empty line (the list side of the
// alignment's first block) gives a fragment when its text before the first run of two blanks
// reads as a number above 0: the text between the first and the last run of two blanks,
// trimmed, without "-". Empty fragments are not collected. Accepts any bytes.
std::vector<CollectedFragment> ReadCollectedFragments(std::string_view reportText);

// The collected list: the program title and an empty line when "Show Info" is on, an empty
// line, then per fragment its query name and, in the next print zone, its antisense reverse.
std::string CollectedListText(const std::vector<CollectedFragment>& fragments,
                              const report::ReportOptions& options);

// Adds the sheet "BLAST" (font "Courier New"): one row per record of `list` with the record's
// name, then, from column 2 on, "query name, length bp" of each fragment whose text or
// antisense reverse occurs in the record's `Dna` (a text already in the row is not repeated;
// columns stop at 255).
void AddCollectionSheet(report::Workbook& book, const seq::SequenceTable& list,
                        const std::vector<CollectedFragment>& fragments);

}  // namespace amplora::align
