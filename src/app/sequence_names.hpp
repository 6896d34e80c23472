#pragma once
#include <string>

#include "seq/sequence_table.hpp"

namespace amplora::app {

// "Show Sequence Names": the display name of each record (TitleToName of its title), one per
// line ending in CR LF, in table order. Empty for an empty table.
std::string SequenceNames(const seq::SequenceTable& table);

}  // namespace amplora::app
