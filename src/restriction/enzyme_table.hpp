#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace amplora::restriction {

// The ends a cut leaves; the numbers are those of the table's data file and of
// `amplora restrict --list`.
enum class CutEnds : uint8_t {
    Overhang5 = 1,  // a 5' overhang
    Overhang3 = 2,  // a 3' overhang
    Blunt = 3,
    BothSides = 4,  // other: the enzyme cuts on both sides of its site
};

// One type II restriction enzyme of the built-in table.
struct EnzymeRecord {
    std::string_view Name;  // as printed in the map, mixed case ("EcoRI")
    std::string_view Site;  // recognition site 5'->3', lower-case IUPAC letters, n for any base
    // The length class 4..8 used by the length filter. Stored, not computed: it differs from
    // the site's specific letters for some rows (BbvCI, Bme1390I, BseMI, I-SceI, ...).
    uint8_t SiteLength = 0;
    CutEnds EndType = CutEnds::Blunt;  // the ends the cut leaves
};

// The number of built-in enzymes.
inline constexpr int16_t EnzymeCount = 309;

// The built-in enzymes in table order: ascending character codes of their names (Acc65I
// before AccI), each name once. Sites and end types as REBASE gives them. A constant table
// compiled in from enzymes.tsv, shared by every run; row i of the table (1-based) is
// EnzymeTable()[i - 1].
std::span<const EnzymeRecord> EnzymeTable();

}  // namespace amplora::restriction
