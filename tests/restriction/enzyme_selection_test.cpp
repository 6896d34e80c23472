/*
 * Checks how SelectEnzymes turns RestrictionOptions into an EnzymeSelection: which table rows are
 * chosen, in which order, and what flags and note come with them. The box results are compared
 * against RowsWhere filters over the same table, so they stay correct if the table changes. A
 * typed site in EnzymeInput is tried first; when it is accepted, it takes the place of the boxes'
 * choice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "restriction/enzyme_selection.hpp"
#include "restriction/enzyme_table.hpp"

namespace amplora::restriction {
namespace {

// Returns names in selection order, so the comparisons also check ordering.
std::vector<std::string> Names(const EnzymeSelection& selection) {
    std::vector<std::string> names;
    for (const SelectedEnzyme& enzyme : selection.enzymes) names.push_back(enzyme.Name);
    return names;
}

// The table rows a test over the stored fields keeps, in table order.
std::vector<std::string> RowsWhere(bool (*keep)(const EnzymeRecord&)) {
    // Filters EnzymeTable with the given test, keeping the table's order.
    std::vector<std::string> names;
    for (const EnzymeRecord& row : EnzymeTable()) {
        if (keep(row)) names.emplace_back(row.Name);
    }
    return names;
}

TEST(SelectEnzymesTest, TheBoxesChooseByLengthClassAndEndType) {
    RestrictionOptions options;
    options.MinCheck = true;
    options.lengthClass = 6;
    // A length class alone chooses nothing; at least one end-type box is needed.
    EXPECT_TRUE(SelectEnzymes(options).enzymes.empty()) << "no end type ticked";

    options.BluntCheck = true;
    // Blunt plus length class 6 gives exactly the blunt rows of SiteLength 6, in table order.
    const auto sixBlunt = Names(SelectEnzymes(options));
    EXPECT_EQ(sixBlunt, RowsWhere([](const EnzymeRecord& row) {
                  return row.SiteLength == 6 && row.EndType == CutEnds::Blunt;
              }));
    EXPECT_EQ(sixBlunt.front(), "AfeI");
    EXPECT_EQ(sixBlunt.at(1), "AleI");

    // Unticked "Minimum site length ": no length filter (the class is not 0).
    options.MinCheck = false;
    EXPECT_EQ(Names(SelectEnzymes(options)),
              RowsWhere([](const EnzymeRecord& row) { return row.EndType == CutEnds::Blunt; }));

    // Every end-type box ticked: all rows but the four of end type 4.
    options.Over5Check = options.Over3Check = true;
    const auto ticked = Names(SelectEnzymes(options));
    // The table has 309 rows; the four of the BothSides end type match no box, leaving 305.
    EXPECT_EQ(ticked.size(), 305u);
    for (const char* name : {"BaeI", "BplI", "BsaXI", "PpiI"}) {
        EXPECT_EQ(std::count(ticked.begin(), ticked.end(), name), 0) << name;
    }
}

TEST(SelectEnzymesTest, AllEnzymesWhateverTheOtherBoxesSay) {
    RestrictionOptions options;
    options.AllEnzymesCheck = true;
    options.MinCheck = true;
    options.lengthClass = 8;
    options.NotCutCheck = true;
    const EnzymeSelection selection = SelectEnzymes(options);
    // AllEnzymesCheck takes all 309 rows, ignoring the length class of 8; sites come in lower case
    // and nonCutters follows NotCutCheck.
    ASSERT_EQ(selection.enzymes.size(), 309u);
    EXPECT_EQ(selection.enzymes[1].Name, "Acc65I");
    EXPECT_EQ(selection.enzymes[1].Site, "ggtacc");
    EXPECT_TRUE(selection.nonCutters);
    EXPECT_EQ(selection.note, "");
}

TEST(SelectEnzymesTest, EnzymesByNameJoinTheBoxesChoice) {
    RestrictionOptions options;
    // Names match regardless of case and are ignored when unknown; a duplicate is taken once. The
    // result follows table order, not the order typed.
    options.chosenEnzymes = {"hindiii", "EcoRI", "BAMHI", "ecori", "NoSuchI"};
    EXPECT_EQ(Names(SelectEnzymes(options)),
              (std::vector<std::string>{"BamHI", "EcoRI", "HindIII"}));
    options.MinCheck = true;
    options.lengthClass = 8;
    options.BluntCheck = true;
    // Named enzymes and box choices merge into one list in table order: the three named plus the
    // length-8 blunt rows.
    EXPECT_EQ(
        Names(SelectEnzymes(options)),
        (std::vector<std::string>{"BamHI", "EcoRI", "HindIII", "MssI", "PmeI", "SmiI", "SwaI"}));
}

TEST(SelectEnzymesTest, ATypedSiteIsMappedWithTheFirstRowOnly) {
    RestrictionOptions options;
    // Blanks around the site and the dash inside are removed and the letters lowered, giving
    // "gaattc".
    options.EnzymeInput = "  GA-ATTC ";
    options.AllEnzymesCheck = true;
    options.NotCutCheck = true;
    options.OneCutCheck = true;
    options.oCircular = true;
    const EnzymeSelection selection = SelectEnzymes(options);
    // The typed site comes first as "Input", followed by the table's first row only, even with
    // AllEnzymesCheck on.
    EXPECT_EQ(Names(selection), (std::vector<std::string>{"Input", "AatII"}));
    EXPECT_EQ(selection.enzymes[0].Site, "gaattc");
    // nonCutters stays false although NotCutCheck is ticked, while oneCut and circular follow
    // their boxes.
    EXPECT_FALSE(selection.nonCutters);
    EXPECT_TRUE(selection.oneCut);
    EXPECT_TRUE(selection.circular);
    EXPECT_EQ(selection.note, "");
}

TEST(SelectEnzymesTest, ARefusedTypedSiteLeavesTheBoxesInCharge) {
    struct Case {
        std::string input;
        std::string note;
    };
    const std::string kLength =
        "The typed site needs 2 to 29 nucleotide letters; the enzyme boxes apply.";
    const std::string kMany =
        "The typed site stands for more than 65,536 sites; the enzyme boxes apply.";
    // Blank input gives no note. One letter, a non-nucleotide character and 30 letters break the
    // 2-to-29 rule. Nine n stand for 4^9 = 262,144 sites, over the limit, and 29 n are of legal
    // length but far over it. In every case the Over5 rows are chosen instead and nonCutters
    // follows its box.
    const Case cases[] = {
        {"", ""},
        {"   ", ""},
        {"g", kLength},
        {"g!", kLength},
        {std::string(30, 'a'), kLength},
        {std::string(9, 'n'), kMany},
        {std::string(29, 'n'), kMany},
    };
    for (const Case& c : cases) {
        RestrictionOptions options;
        options.EnzymeInput = c.input;
        options.Over5Check = true;
        options.NotCutCheck = true;
        const EnzymeSelection selection = SelectEnzymes(options);
        EXPECT_EQ(selection.note, c.note) << c.input;
        EXPECT_EQ(selection.enzymes.size(), RowsWhere([](const EnzymeRecord& row) {
                                                return row.EndType == CutEnds::Overhang5;
                                            }).size())
            << c.input;
        EXPECT_TRUE(selection.nonCutters) << c.input;
    }
    // 8 n stand for exactly 65,536 sites: still mapped.
    RestrictionOptions options;
    // 4^8 = 65,536 is allowed, so the site is mapped even with no box ticked.
    options.EnzymeInput = std::string(8, 'n');
    EXPECT_EQ(Names(SelectEnzymes(options)), (std::vector<std::string>{"Input", "AatII"}));
}

}  // namespace
}  // namespace amplora::restriction
