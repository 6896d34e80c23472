#pragma once
#include <ostream>

#include "design/design_result.hpp"

namespace amplora::design {

// The XML document of a design run, rooted at <PCR>: per sequence its primers as attribute
// lines and its combinations as nested elements. Values are escaped; lines end in CR LF.

// The whole document: declaration, <PCR>, every sequence, </PCR>.
void WriteDesignXml(std::ostream& out, const DesignResult& result);

// The declaration line and "<PCR>".
void WriteXmlOpening(std::ostream& out);

// One <sequence> element: every primer not dropped by group-specific selection (whether or
// not its list is reported), then every combination.
void WriteXmlSequence(std::ostream& out, const SequenceDesign& sequence);

// "</PCR>".
void WriteXmlClosing(std::ostream& out);

}  // namespace amplora::design
