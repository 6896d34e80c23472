#pragma once
#include "seq/sequence_table.hpp"

namespace amplora::seq {

// True when the records' texts, as read, are protein rather than nucleotides: among their
// letters (either case, and the stop sign *) fewer are a, c, g, t, u or n than are not. The
// first 1,048,576 characters of the texts decide.
bool LooksLikeProtein(const SequenceTable& table);

}  // namespace amplora::seq
