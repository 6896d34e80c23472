/*
 * Holds the built-in enzyme rows as a compile-time array filled from enzyme_rows.inc, and checks
 * them while compiling. The row count must equal EnzymeCount and every row must pass RowsAreValid,
 * so a bad data file stops the build and never reaches a run.
 */
#include "restriction/enzyme_table.hpp"

#include <iterator>

namespace amplora::restriction {
namespace {

constexpr EnzymeRecord kRows[] = {
#include "restriction/enzyme_rows.inc"
};

constexpr bool IsSiteLetter(char c) {
    return std::string_view("acgtrykmswbdhvn").find(c) != std::string_view::npos;
}

// Every row well formed, and the rows in table order, each name once.
constexpr bool RowsAreValid() {
    for (size_t i = 0; i < std::size(kRows); ++i) {
        const EnzymeRecord& row = kRows[i];
        if (row.Name.empty() || row.Site.empty()) return false;
        for (char c : row.Site) {
            if (!IsSiteLetter(c)) return false;
        }
        if (row.SiteLength < 4 || row.SiteLength > 8) return false;
        const auto ends = static_cast<int>(row.EndType);
        if (ends < static_cast<int>(CutEnds::Overhang5) ||
            ends > static_cast<int>(CutEnds::BothSides)) {
            return false;
        }
        // Strictly ascending names (>= fails) rule out duplicates as well as misordering;
        // string_view compares by character code.
        if (i > 0 && kRows[i - 1].Name >= row.Name) return false;
    }
    return true;
}

static_assert(std::size(kRows) == EnzymeCount, "enzymes.tsv must hold every built-in enzyme");
static_assert(RowsAreValid(),
              "enzymes.tsv: sites in lower-case IUPAC letters, length class 4..8, end type "
              "1..4, rows in ascending code order of their names, each name once");

}  // namespace

std::span<const EnzymeRecord> EnzymeTable() {
    // The span views the static array, so it stays valid for the whole program.
    return kRows;
}

}  // namespace amplora::restriction
