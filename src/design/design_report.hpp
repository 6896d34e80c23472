#pragma once
#include <cstdint>
#include <ostream>

#include "design/design_result.hpp"
#include "report/report_options.hpp"

namespace amplora::design {

// The text report of a design run, section by section. Lines end in CR LF; numbers follow
// the report formats ("##.0" for temperatures and CG%, "###.0" for weights). The writers
// read the result and compute nothing.

// The whole report: opening, the group heading, every sequence, the multiplex note on
// sequences without pairs, and the closing lines. The sequence sections are formatted on
// `threads` worker threads (0: the machine's cores), each into its own buffer and written in
// sequence order, so the text is the same for any number of threads.
void WriteDesignReport(std::ostream& out, const DesignResult& result,
                       const report::ReportOptions& options, int32_t threads = 1);

// The header lines (with "Show Info") and the title line of the report.
void WriteReportOpening(std::ostream& out, const report::ReportOptions& options);

// Group-specific mode with at least two sequences: the heading above the sequences.
void WriteGroupHeading(std::ostream& out, const DesignResult& result);

// One sequence: its title, both primer lists, and its combinations or the no-pair message.
void WriteSequenceSection(std::ostream& out, const SequenceDesign& sequence);

// The primer list of one side: the framed heading with the count of candidates, then, when
// the list is reported, every candidate not dropped by group-specific selection. A side
// without candidates has no list; when its SNP site does not occur in the DNA, one line
// says so instead.
void WritePrimerList(std::ostream& out, const SequenceDesign& sequence, bool leftSide);

// One combination block: standard (with product length) or inverse.
void WriteCombination(std::ostream& out, const SequenceDesign& sequence,
                      const Combination& combination);

// Multiplex mode: "Sequence <title> no primer pairs found." for every sequence without
// combinations.
void WriteSequencesWithoutPairs(std::ostream& out, const DesignResult& result);

// The two empty lines that end the report.
void WriteReportClosing(std::ostream& out);

}  // namespace amplora::design
