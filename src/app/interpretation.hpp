#pragma once
#include <cstdint>
#include <string>

#include "seq/sequence_table.hpp"

namespace amplora::app {

// The texts of the main window's two status bars.
struct StatusTexts {
    std::string Panel1;        // first bar: record count and length, or "Protein"
    std::string Panel2;        // first bar: composition, or the F12 hint
    std::string Panel3;        // first bar: work in progress; records left out
    std::string SecondPanel1;  // second bar: user name and memory
    std::string SecondPanel2;  // second bar: path of the opened file
};

// Reduces the records of a sequence format (plain text, FASTA, GenBank) to the alphabet of
// `type` and writes status panels 1 and 2 of the first bar. DNA & RNA: `Dna` keeps the
// nucleotide letters and `ProteinLength` counts the protein letters (no protein text is
// kept); the panels give the record count, total length and composition; a table without any
// base is emptied and the panels are left as they were. Protein: `Protein` keeps the protein
// letters and `Dna` becomes their back-translation; the panels give amino acids, mass
// (daltons) and bases.
void ReduceRecords(seq::SequenceTable& table, seq::MoleculeType type, StatusTexts& status);

// Status panels 1 and 2 for an alignment format (MEGA, BLAST, MSF), whose records stay as
// read.
void DescribeAlignment(const seq::SequenceTable& table, seq::MoleculeType type,
                       StatusTexts& status);

}  // namespace amplora::app
