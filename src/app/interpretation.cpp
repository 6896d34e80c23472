/*
 * Rewrites each record of a sequence table to its molecule type's letters and builds the first
 * status bar's count and composition texts in the same pass. ReduceRecords picks the DNA or
 * protein path. Each path walks the 1-based table once, changes records in place, and writes
 * Panels 1 and 2 only when something was counted.
 */
#include "app/interpretation.hpp"

#include <string>

#include "oligo/base_composition.hpp"
#include "report/number_format.hpp"
#include "seq/alphabet.hpp"
#include "seq/translation.hpp"

namespace amplora::app {
namespace {

using std::to_string;

// Composition totals over all records.
struct Totals {
    // `r` and `y` gather purines (a, g, r) and pyrimidines (c, t, y) across all records.
    int64_t length = 0, a = 0, t = 0, c = 0, g = 0, n = 0, r = 0, y = 0;
    float cgCount = 0;
};

void ReduceToDna(seq::SequenceTable& table, StatusTexts& status) {
    Totals sum;
    std::string dna;  // the cleaned text; the record's old buffer is reused for the next
    seq::LetterCounts counts;
    for (int32_t i = 1; i <= table.Count(); ++i) {
        seq::SequenceRecord& record = table[i];
        record.ProteinLength = seq::CleanDna(record.Dna, dna, counts);
        record.Dna.swap(dna);
        oligo::BaseComposition bc(counts, record.Dna.size());
        sum.length += static_cast<int64_t>(record.Dna.size());
        sum.a += bc.a;
        sum.t += bc.t;
        sum.c += bc.c;
        sum.g += bc.g;
        sum.n += bc.DegenerateCount;
        sum.r += bc.a + bc.g + bc.r;
        sum.y += bc.c + bc.t + bc.y;
        sum.cgCount += bc.CGCount;
    }
    // When no record holds a base, the table is emptied and the function returns before any panel
    // is written.
    if (sum.length < 1) {
        table.Truncate(0);
        return;
    }
    status.Panel1 = to_string(table.Count()) + " : " + to_string(sum.length) + "bp";
    std::string text = "A=" + to_string(sum.a) + " T=" + to_string(sum.t) +
                       " C=" + to_string(sum.c) + " G=" + to_string(sum.g) +
                       " N=" + to_string(sum.n) + " R=" + to_string(sum.r) +
                       " Y=" + to_string(sum.y);
    // The ratio is skipped unless both groups are present, so it never divides by zero. With R=685
    // and Y=731 it is about 0.937.
    if (sum.r >= 1 && sum.y >= 1) {
        double ratio = static_cast<double>(sum.r) / static_cast<double>(sum.y);
        text += " R/Y=" + report::FormatNumber(ratio, "0.00#");
    }
    // CG% is the CG count per 100 bases of the total length, which is at least 1 here.
    double cgPercent = static_cast<double>(sum.cgCount * 100.0f) / static_cast<double>(sum.length);
    text += " CG%=" + report::FormatNumber(cgPercent, "##0.0");
    status.Panel2 = std::move(text);
}

void ReduceToProtein(seq::SequenceTable& table, StatusTexts& status) {
    int64_t aminoAcids = 0, bases = 0, mass = 0;
    for (int32_t i = 1; i <= table.Count(); ++i) {
        seq::SequenceRecord& record = table[i];
        std::string dna;
        record.Protein = seq::CleanSequence(record.Dna, dna);
        record.ProteinLength = record.Protein.size();
        record.Dna = seq::BackTranslate(record.Protein);
        aminoAcids += static_cast<int64_t>(record.Protein.size());
        // The running mass is rounded half to even after each record, so the total is built from
        // whole daltons record by record rather than rounded once.
        mass = report::RoundHalfEven(static_cast<double>(mass) +
                                     static_cast<double>(seq::ProteinMW(record.Protein)));
        bases += static_cast<int64_t>(record.Dna.size());
    }
    // With no amino acid the panels stay as they were, though the records have already been
    // rewritten.
    if (aminoAcids < 1) return;
    status.Panel1 = "Protein";
    status.Panel2 = to_string(table.Count()) + " : " + to_string(aminoAcids) + "aa   " +
                    to_string(mass) + " D : DNA: " + to_string(bases) + "bp";
}

}  // namespace

void ReduceRecords(seq::SequenceTable& table, seq::MoleculeType type, StatusTexts& status) {
    if (type == seq::MoleculeType::Protein) {
        ReduceToProtein(table, status);
    } else {
        ReduceToDna(table, status);
    }
}

void DescribeAlignment(const seq::SequenceTable& table, seq::MoleculeType type,
                       StatusTexts& status) {
    if (type == seq::MoleculeType::Protein) {
        status.Panel1 = "Protein";
        status.Panel2 = to_string(table.Count());
    } else {
        // The DNA branch sets only Panel1, leaving Panel2 as it was.
        status.Panel1 = to_string(table.Count());
    }
}

}  // namespace amplora::app
