#pragma once
#include <ostream>

#include "repeats/overview_picture.hpp"
#include "repeats/simple_repeats.hpp"
#include "report/line_printer.hpp"

namespace amplora::repeats {

// The text section of the simple-repeat search: each class with hits under 33 hyphens and its
// heading ("Simple Reapeats (two-bases):"), one line per hit with its label and, in the next
// print zone, its position; the advanced search's heading, stretches and last-window line;
// the seconds taken.
void WriteSimpleRepeatsText(report::LinePrinter& p, const SimpleRepeatResult& result);

// The XML elements of the simple-repeat search: a <title> per class with hits and a <repeat>
// element per hit and per low-complexity stretch.
void WriteSimpleRepeatsXml(std::ostream& out, const SimpleRepeatResult& result);

// Marks every hit with a stroke in its class's colour at its class's height, and every
// low-complexity stretch with a green stroke.
void DrawSimpleRepeats(OverviewPicture& picture, const SimpleRepeatResult& result);

}  // namespace amplora::repeats
