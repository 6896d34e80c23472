#pragma once
#include <string>

#include "base/progress.hpp"
#include "seq/sequence_table.hpp"

namespace amplora::app {

// "Send Sequences to Excel Sheet": writes the .xlsx file `path` with one row per record, in
// table order: the name (TitleToName of its title), the length and the sequence of the current
// molecule type. A sequence longer than a cell holds (32,767 characters) goes on in the next
// cells of its row. Written row by row in constant memory. Throws std::runtime_error naming
// the path when the file cannot be written, base::OperationCancelled when cancelled.
void WriteSequenceSheet(const seq::SequenceTable& table, seq::MoleculeType type,
                        const std::string& path, base::Progress& progress);

}  // namespace amplora::app
