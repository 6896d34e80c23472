/*
 * Writes the table as a one-sheet spreadsheet with the name, the length and the sequence split
 * across as many cells as needed. A first pass finds the longest name and sequence to set the
 * column widths before any row is written. A second pass writes one row per record and checks for
 * cancellation every 1024 records.
 */
#include "app/sequence_sheet.hpp"

#include <algorithm>

#include "report/streamed_sheet.hpp"
#include "seq/alphabet.hpp"

namespace amplora::app {
namespace {

constexpr int kNameColumn = 1;
constexpr int kLengthColumn = 2;
constexpr int kFirstSequenceColumn = 3;
constexpr double kLengthWidth = 10;
constexpr double kSequenceWidth = 80;
constexpr double kMaxWidth = 255;
constexpr int32_t kRecordsPerStep = 1024;

}  // namespace

void WriteSequenceSheet(const seq::SequenceTable& table, seq::MoleculeType type,
                        const std::string& path, base::Progress& progress) {
    const bool protein = type == seq::MoleculeType::Protein;
    size_t longestName = 0;
    size_t longestSequence = 0;
    for (const seq::SequenceRecord& record : table) {
        longestName = std::max(longestName, seq::TitleToName(record.Title).size());
        longestSequence = std::max(longestSequence, (protein ? record.Protein : record.Dna).size());
    }
    // Ceiling division: a sequence one letter longer than kMaxCellCharacters needs 2 cells. At
    // least one column is kept when every sequence is empty.
    const auto sequenceCells = static_cast<int>(std::max<size_t>(
        1, (longestSequence + report::kMaxCellCharacters - 1) / report::kMaxCellCharacters));

    report::StreamedSheet sheet(path, "Sequences");
    sheet.SetColumnWidth(kNameColumn, kNameColumn,
                         std::min(kMaxWidth, static_cast<double>(longestName) + 2));
    sheet.SetColumnWidth(kLengthColumn, kLengthColumn, kLengthWidth);
    sheet.SetColumnWidth(kFirstSequenceColumn, kFirstSequenceColumn + sequenceCells - 1,
                         kSequenceWidth);
    progress.SetMaximum(table.Count());
    // Records are 1-based, so the row number equals the record index.
    for (int32_t i = 1; i <= table.Count(); ++i) {
        // Cancellation and progress are checked only at multiples of 1024, so a smaller table is
        // never interrupted.
        if (i % kRecordsPerStep == 0) {
            base::ThrowIfCancelled(progress);
            progress.SetValue(i);
        }
        const std::string_view sequence = protein ? table[i].Protein : table[i].Dna;
        sheet.Text(i, kNameColumn, seq::TitleToName(table[i].Title));
        sheet.Number(i, kLengthColumn, static_cast<double>(sequence.size()));
        int column = kFirstSequenceColumn;
        for (size_t at = 0; at < sequence.size(); at += report::kMaxCellCharacters) {
            sheet.Text(i, column++, sequence.substr(at, report::kMaxCellCharacters));
        }
    }
    sheet.Close();
    // Progress is set to full only after the sheet has been closed.
    progress.SetValue(table.Count());
}

}  // namespace amplora::app
