#pragma once
#include <ostream>

#include "tools/beacon_design.hpp"

namespace amplora::tools {

// The molecular beacon report: the program title line, the date-and-time line, an empty line,
// "Molecular Beacon Design Results"; per sequence its title, each beacon's figures line and
// sequence (with BeconDimer its self-dimer), the count of beacons, and with LoopSearch the
// native beacons between two rules. Lines end in CR LF.
void WriteBeaconReport(std::ostream& out, const BeaconResult& result);

// The XML document `<Molecular_Beacon_Design>`: per sequence `<sequence id="NAME">` (the
// title's first word) with one `<beacon ... />` element per designed beacon.
void WriteBeaconXml(std::ostream& out, const BeaconResult& result);

}  // namespace amplora::tools
