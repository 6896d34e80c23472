#pragma once
#include <ostream>

#include "tools/insilico_pcr.hpp"

namespace amplora::tools {

// The in silico PCR report: the program title line, the date-and-time line, an empty line;
// per sequence its heading, the sites of each primer with their alignments ("NONE" when no
// primer binds), then the predicted products. Site ends are the last template position of
// the site in both listings. Lines end in CR LF.
void WriteInSilicoReport(std::ostream& out, const InSilicoResult& result);

}  // namespace amplora::tools
