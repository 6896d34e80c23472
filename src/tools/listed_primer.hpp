#pragma once
#include <string>
#include <string_view>

namespace amplora::tools {

// One primer of a list: a record's stored title line and its nucleotide sequence.
struct ListedPrimer {
    std::string Title;
    std::string sequence;
};

// The title of the reverse partner of a forward primer: a stored title whose name ends with
// "f" ("...f \r\n") gives the same title ending with "r" ("...r \r\n"); empty when the name
// does not end with f.
std::string PartnerTitle(std::string_view title);

}  // namespace amplora::tools
