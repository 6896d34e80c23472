#pragma once
#include <functional>
#include <string_view>

#include "base/progress.hpp"
#include "restriction/enzyme_selection.hpp"
#include "seq/sequence_table.hpp"

namespace amplora::restriction {

// Receives the map as it is written, a few whole lines (CR LF ends) at a time.
using TextSink = std::function<void(std::string_view text)>;

// The heading of the enzyme lines of each sequence.
inline constexpr std::string_view kMapHeading = "Name   Sequence: Cut Positions  ";

// Writes the restriction map of every record of `table` to `sink`, line by line: with
// `showInfo` the program title, the date and time and an empty line; then per record an empty
// line, its title, an empty line and kMapHeading, and one line per selected enzyme found in
// its `Dna`: the name, two blanks, the site in upper case, "   : " and two blanks before each
// 1-based position, in increasing order, each once. Both strands are searched: the site and
// its reverse complement, every IUPAC letter standing for each of its bases; a site on the
// other strand is given by the position of its first letter on this one, so a site that is
// its own reverse complement is found once. An enzyme without a site goes to the record's
// non-cutter list, written after its lines when the selection asks for it: two lines of one
// blank, "Noncutters: " on a line of its own, then one line of the names, each after a
// blank, and a closing blank. With `oneCut` only an enzyme with exactly one site (on either
// strand) gets a line. All sites are found in one pass per record, and one record's
// positions are held at a time. Progress counts records; a cancel between records throws
// base::OperationCancelled.
void RestrictionMap(const seq::SequenceTable& table, const EnzymeSelection& selection,
                    bool showInfo, const TextSink& sink, base::Progress& progress);

}  // namespace amplora::restriction
