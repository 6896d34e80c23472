#pragma once
#include <ostream>

#include "repeats/overview_picture.hpp"
#include "repeats/repeat_search.hpp"

namespace amplora::repeats {

// The text report of the repeat search: the program title and time stamp lines, the database
// status when it is scanned, the parameter lines when an orientation is ticked, then each
// non-empty sequence's title with its repeat blocks and its simple repeats. Lines end in
// CR LF.
void WriteRepeatReport(std::ostream& out, const RepeatSearchResult& result);

// The XML report: the declaration and <repeats> around every sequence's elements.
void WriteRepeatXml(std::ostream& out, const RepeatSearchResult& result);

// The overview picture as it stands after the search: it is started afresh for each sequence,
// so it shows the last sequence's ruler with all its results drawn. Empty for an empty list.
OverviewPicture DrawOverview(const RepeatSearchResult& result);

}  // namespace amplora::repeats
