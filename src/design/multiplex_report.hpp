#pragma once
#include <ostream>

#include "design/multiplex.hpp"

namespace amplora::design {

// The multiplex report ("mPCR.txt"), section by section; lines end in CR LF. The writers
// read the analysis and compute nothing.

// The whole report: heading, then the parts the options choose.
void WriteMultiplexReport(std::ostream& out, const MultiplexAnalysis& analysis,
                          const MultiplexOptions& options);

// "          Multiplex PCR" framed by an empty line, a rule of 77 "_" and an empty line.
void WriteMultiplexHeading(std::ostream& out);

// Every two candidates with a dimer and the pictogram of each dimer.
void WriteMultiplexDimers(std::ostream& out, const MultiplexAnalysis& analysis);

// One line per pair: "#p:" and the pairs that conflict with it (`compatible` false), or the
// pairs that do not, itself included (`compatible` true).
void WriteMultiplexTable(std::ostream& out, const MultiplexAnalysis& analysis, bool compatible);

// The sets found for each pair of the first sequence, or the message that there are none.
void WriteMultiplexSets(std::ostream& out, const MultiplexAnalysis& analysis);

}  // namespace amplora::design
