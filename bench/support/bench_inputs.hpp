#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Deterministic inputs shared by the benchmark programs and the peer comparisons, so that
// Amplora and the peer tools work on the same bytes.
namespace amplora::bench {

// A FASTA text of 100,000 records, each a title line and 1,000 pseudo-random bases in lines of
// 60 (about 106 MB, LF line ends).
std::string LargeFasta();

// A FASTA text of 100,000 records of 1,000 bases in lines of 60, full of duplicates: each
// record repeats one of 20,000 distinct sequences, every third one as its reverse complement.
std::string DuplicateFasta();

// One generated template for primer design.
struct DesignSequence {
    std::string name;
    std::string bases;  // lower-case a, c, g, t
};

// 200 templates of 1,000 to 5,000 bases that look like ordinary genomic DNA: each has its own
// CG content between 45 and 55 %, and no base repeats more than four times in a row.
std::vector<DesignSequence> DesignSequences();

// The templates as a FASTA text, 60 bases a line.
std::string DesignFasta(const std::vector<DesignSequence>& sequences);

// The templates as primer3_core Boulder-IO input with limits like Amplora's defaults: primers
// of 20..23 bases, Tm 55..70 °C, CG 45..65 %, products of 30..10,000 bases, 50 pairs reported.
// `thermoPath` is the folder of primer3's thermodynamic parameter files.
std::string DesignBoulderIo(const std::vector<DesignSequence>& sequences,
                            const std::string& thermoPath);

}  // namespace amplora::bench
