/*
 * Looks up the built-in enzyme table by name: FindEnzyme scans it row by row for a case-blind
 * exact match, and ClosestEnzymeNames hands every table name to base::ClosestWords for spelling
 * suggestions.
 */
#include "restriction/enzyme_names.hpp"

#include <algorithm>
#include <cctype>

#include "base/closest_words.hpp"

namespace amplora::restriction {

const EnzymeRecord* FindEnzyme(std::string_view name) {
    const auto table = EnzymeTable();
    const auto sameName = [name](const EnzymeRecord& row) {
        // The four-iterator std::equal also requires equal lengths, so "ecor" does not match
        // EcoRI.
        return std::equal(row.Name.begin(), row.Name.end(), name.begin(), name.end(),
                          [](char a, char b) {
                              return std::tolower(static_cast<unsigned char>(a)) ==
                                     std::tolower(static_cast<unsigned char>(b));
                          });
    };
    const auto found = std::find_if(table.begin(), table.end(), sameName);
    return found == table.end() ? nullptr : &*found;
}

std::vector<std::string> ClosestEnzymeNames(std::string_view name, size_t count) {
    std::vector<std::string> names;
    for (const EnzymeRecord& row : EnzymeTable()) names.emplace_back(row.Name);
    return base::ClosestWords(name, std::move(names), count);
}

}  // namespace amplora::restriction
