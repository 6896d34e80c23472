#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace amplora::restriction {

// The values of the "Restriction" panel.
struct RestrictionOptions {
    std::string EnzymeInput;       // `EnzymeInput`: a site typed by the user
    bool MinCheck = false;         // "Minimum site length ": filter by length class
    int32_t lengthClass = 6;       // `EnzymeLengthList`: item index + 4, used with MinCheck
    bool Over5Check = false;       // "5' overhang ": CutEnds::Overhang5
    bool Over3Check = false;       // "3' overhang ": CutEnds::Overhang3
    bool BluntCheck = false;       // "blunt": CutEnds::Blunt
    bool AllEnzymesCheck = false;  // "All type II restriction enzymes"
    // The enzymes ticked in the panel's list, by table name (case ignored; a name the table
    // does not hold is passed over).
    std::vector<std::string> chosenEnzymes;
    bool NotCutCheck = false;  // "Enzymes not cutting ": append the non-cutter list
    bool OneCutCheck = false;  // "Enzymes cutting once ": only enzymes with one site
    bool oCircular = false;    // "Circular": sites may run on across the origin
};

// An enzyme of one run: a table row, or the typed site named "Input".
struct SelectedEnzyme {
    std::string Name;
    std::string Site;
};

// What one run maps: its enzymes in table order and the switches that shape the map.
struct EnzymeSelection {
    std::vector<SelectedEnzyme> enzymes;
    bool nonCutters = false;
    bool oneCut = false;
    bool circular = false;
    // Why a typed text was not used (empty when none was typed or it was used).
    std::string note;
};

// The shortest and longest typed site, in nucleotide letters.
inline constexpr int32_t kMinTypedSite = 2;
inline constexpr int32_t kMaxTypedSite = 29;

// The enzymes a run maps. A typed text of more than one character is lower-cased and reduced
// to its nucleotide letters; with 2 to 29 letters that stand for at most kMaxSiteVariants
// sites, the run maps "Input" with that site and the first table row (AatII), without the
// non-cutter list. Otherwise the boxes choose: every row with AllEnzymesCheck, else each row
// whose end type is ticked and, with MinCheck, whose length class equals `lengthClass`
// (without MinCheck there is no length filter), and every row named in `chosenEnzymes`, all
// in table order, each once. A typed text that is not used gets a note.
EnzymeSelection SelectEnzymes(const RestrictionOptions& options);

// Why a typed text cannot be mapped as a site ("needs 2 to 29 nucleotide letters", "stands
// for more than 65,536 sites"); empty when it can, or when it is blank.
std::string TypedSiteProblem(std::string_view input);

}  // namespace amplora::restriction
