#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace amplora::restriction {

// One type II restriction enzyme of the built-in table.
struct EnzymeRecord {
    std::string_view Name;  // as printed in the map, mixed case ("EcoRI")
    std::string_view Site;  // recognition site 5'->3', lower-case IUPAC letters, n for any base
    // The length class 4..8 used by the length filter. Stored, not computed: it differs from
    // the site's specific letters for some rows (BbvCI, Bme1390I, BseMI, I-SceI, ...).
    uint8_t SiteLength = 0;
    // The ends the cut leaves: 1 a 5' overhang, 2 a 3' overhang, 3 blunt, 4 other (cuts on
    // both sides of the site).
    uint8_t EndType = 0;
};

// The number of built-in enzymes.
inline constexpr int16_t EnzymeCount = 310;

// The built-in enzymes in table order: ascending character codes of their names (Acc65I
// before AccI), rows with equal names (the two BseGI) in their fixed order. A constant table
// compiled in from enzymes.tsv, shared by every run; row i of the table (1-based) is
// EnzymeTable()[i - 1].
std::span<const EnzymeRecord> EnzymeTable();

}  // namespace amplora::restriction
