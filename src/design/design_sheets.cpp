/*
 * Fills the spreadsheet report of a design result: a primer list sheet and a combinations sheet,
 * each laid out sequence after sequence in 1-based rows and columns, plus an empty third sheet.
 * Each fill function keeps a running row counter that the row helpers advance. PrimerIdentity
 * writes the four columns that both sheets share.
 */
#include "design/design_sheets.hpp"

#include <string>
#include <vector>

#include "design/primer_names.hpp"
#include "seq/alphabet.hpp"

namespace amplora::design {
namespace {

constexpr const char* kSheetFont = "Courier New";

// Writes `texts` in columns 1.. of `row`.
void HeaderRow(report::Sheet& sheet, int row, const std::vector<const char*>& texts) {
    // Column numbers are 1-based, so texts[0] lands in column 1.
    for (size_t c = 0; c < texts.size(); ++c) sheet.Text(row, static_cast<int>(c) + 1, texts[c]);
}

// The bold row with the sequence's name.
void NameRow(report::Sheet& sheet, int row, const SequenceDesign& sequence) {
    sheet.Text(row, 1, seq::TitleToName(sequence.Title));
    sheet.BoldRow(row);
}

// Name, sequence, position and length of a primer in columns 1-4.
void PrimerIdentity(report::Sheet& sheet, int row, const PrimerCandidate& primer) {
    sheet.Text(row, 1, PrimerName(primer));
    sheet.Text(row, 2, primer.Sequence);
    sheet.Number(row, 3, primer.Position);
    // The length is the number of bases in the primer, converted to double for the sheet.
    sheet.Number(row, 4, static_cast<double>(primer.Sequence.size()));
}

void PrimerListRow(report::Sheet& sheet, int row, const PrimerCandidate& primer) {
    PrimerIdentity(sheet, row, primer);
    sheet.Number(row, 5, primer.Tm, "##.0");
    sheet.Number(row, 6, primer.Tm10, "##.0");
    sheet.Number(row, 7, primer.CG, "##.0");
    sheet.Number(row, 8, primer.MW, "###.0");
    sheet.Number(row, 9, primer.Quality);
}

// Writes the reported primers of one side from `row` on; returns the next free row.
int PrimerListRows(report::Sheet& sheet, int row, const std::vector<PrimerCandidate>& primers,
                   bool reported) {
    // A side whose report switch is off adds no rows. Candidates cleared by group-specific marking
    // (empty Sequence) are skipped, so the returned row is `row` plus the rows actually written.
    if (!reported) return row;
    for (const PrimerCandidate& primer : primers) {
        if (!primer.Sequence.empty()) PrimerListRow(sheet, row++, primer);
    }
    return row;
}

void CombinationPrimerRow(report::Sheet& sheet, int row, const PrimerCandidate& primer) {
    PrimerIdentity(sheet, row, primer);
    sheet.Number(row, 5, primer.Tm, "##,0");
    sheet.Number(row, 6, primer.Tm10, "##,0");
    sheet.Number(row, 7, primer.Quality);
}

}  // namespace

void FillPrimersListSheet(report::Sheet& sheet, const DesignResult& result) {
    int row = 1;
    for (const SequenceDesign& sequence : result.Sequences) {
        // An empty row separates sequences; row is still 1 only before the first one. Example: the
        // name goes in row 1, the headers in row 2, two left primers in rows 3 and 4, row 5 stays
        // empty and the right primers start at row 6.
        if (row > 1) ++row;
        NameRow(sheet, row++, sequence);
        HeaderRow(sheet, row++,
                  {"Name", "Sequence", "Position", "Length (bp)", "Tm", "Tm(10)", "[CG%]",
                   "Molecular Weight (Dalton)", "Primer Quality (0-120)"});
        row = PrimerListRows(sheet, row, sequence.LeftPrimers, sequence.ReportLeft);
        ++row;
        row = PrimerListRows(sheet, row, sequence.RightPrimers, sequence.ReportRight);
    }
}

void FillCombinationsSheet(report::Sheet& sheet, const DesignResult& result) {
    int row = 1;
    for (const SequenceDesign& sequence : result.Sequences) {
        if (row > 1) ++row;
        NameRow(sheet, row++, sequence);
        HeaderRow(sheet, row++,
                  {"Primer's Name", "Sequence", "Position", "Length (bp)", "Tm", "Tm10",
                   "Quality (0-120)", "PCR Product (bp)", "Ta PCR "});
        for (const Combination& combination : sequence.Combinations) {
            CombinationPrimerRow(sheet, row,
                                 sequence.LeftPrimers[static_cast<size_t>(combination.Left)]);
            // Product length and Ta go on the left primer's row; an inverse combination leaves
            // column 8 empty.
            if (!combination.Inverse) sheet.Number(row, 8, combination.ProductLength);
            sheet.Number(row, 9, combination.Ta, "##,0");
            ++row;
            // The right primer takes the next row, so each combination uses two rows with nothing
            // between them.
            CombinationPrimerRow(sheet, row++,
                                 sequence.RightPrimers[static_cast<size_t>(combination.Right)]);
        }
    }
}

void AddDesignSheets(report::Workbook& workbook, const DesignResult& result) {
    // Each sheet is filled before the next is added: adding may move the earlier ones.
    report::Sheet& primers = workbook.AddSheet("Primers List");
    primers.SetFont(kSheetFont);
    FillPrimersListSheet(primers, result);
    report::Sheet& combinations = workbook.AddSheet("Primer Combinations");
    combinations.SetFont(kSheetFont);
    FillCombinationsSheet(combinations, result);
    workbook.AddSheet("Multiplex Primer-Dimers").SetFont(kSheetFont);
}

}  // namespace amplora::design
