/*
 * Checks the content and order of EnzymeTable, the shared list of restriction enzyme records
 * holding name, site, end type and site length. IndexOf looks a row up by name and NamesWhere
 * filters rows; the tests pin the row count, the order, single rows and whole classes. Other tests
 * rely on these properties, such as the first row being AatII and 309 rows in all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "restriction/enzyme_table.hpp"

namespace amplora::restriction {
namespace {

std::vector<std::string_view> NamesWhere(bool (*keep)(const EnzymeRecord&)) {
    std::vector<std::string_view> names;
    for (const EnzymeRecord& row : EnzymeTable()) {
        if (keep(row)) names.push_back(row.Name);
    }
    return names;
}

// Returns the table size when no row has that name, so callers must bound-check before indexing.
size_t IndexOf(std::string_view name) {
    const auto table = EnzymeTable();
    return static_cast<size_t>(
        std::find_if(table.begin(), table.end(),
                     [&](const EnzymeRecord& row) { return row.Name == name; }) -
        table.begin());
}

TEST(EnzymeTableTest, HoldsEveryRowInCodeOrder) {
    const auto table = EnzymeTable();
    ASSERT_EQ(table.size(), 309u);
    EXPECT_EQ(table.front().Name, "AatII");
    EXPECT_EQ(table.back().Name, "ZraI");
    // With <= as comparator, is_sorted needs each name to be strictly greater than the one before,
    // so a duplicate name also fails.
    EXPECT_TRUE(std::is_sorted(
        table.begin(), table.end(),
        [](const EnzymeRecord& a, const EnzymeRecord& b) { return a.Name <= b.Name; }));
    // Order is by byte value: '6' sorts before 'I', and '0' before '8'.
    EXPECT_LT(IndexOf("Acc65I"), IndexOf("AccI"));
    EXPECT_LT(IndexOf("Bsp120I"), IndexOf("Bsp1286I"));
}

// Rows as REBASE gives their sites and ends, among them rows that once held wrong ones.
TEST(EnzymeTableTest, TellingRowsAsStored) {
    struct Row {
        std::string_view name, site;
        CutEnds endType;
        int siteLength;
    };
    // SiteLength is a class, not the count of letters: I-SceI's 18 letters are stored as 8 and
    // BseMI's 6 as 5.
    const Row rows[] = {
        {"EcoRI", "gaattc", CutEnds::Overhang5, 6},
        {"AatII", "gacgtc", CutEnds::Overhang3, 6},
        {"AfeI", "agcgct", CutEnds::Blunt, 6},
        {"Alw21I", "gwgcwc", CutEnds::Overhang3, 6},
        {"AvaI", "cycgrg", CutEnds::Overhang5, 6},
        {"AlwNI", "cagnnnctg", CutEnds::Overhang3, 6},
        {"DraII", "rggnccy", CutEnds::Overhang5, 6},
        {"Eam1105I", "gacnnnnngtc", CutEnds::Overhang3, 6},
        {"Eco130I", "ccwwgg", CutEnds::Overhang5, 6},
        {"EcoO109I", "rggnccy", CutEnds::Overhang5, 6},
        {"Eco91I", "ggtnacc", CutEnds::Overhang5, 6},
        {"Ecl136II", "gagctc", CutEnds::Blunt, 6},
        {"SbfI", "cctgcagg", CutEnds::Overhang3, 8},
        {"BciVI", "gtatcc", CutEnds::Overhang3, 6},
        {"XmiI", "gtmkac", CutEnds::Overhang5, 6},
        {"BsmAI", "gtctc", CutEnds::Overhang5, 5},
        {"NlaIII", "catg", CutEnds::Overhang3, 4},
        {"BglI", "gccnnnnnggc", CutEnds::Overhang3, 6},
        {"BaeI", "acnnnngtayc", CutEnds::BothSides, 7},
        {"BplI", "gagnnnnnctc", CutEnds::BothSides, 6},
        {"PpiI", "gaacnnnnnctc", CutEnds::BothSides, 6},
        {"Bme1390I", "ccngg", CutEnds::Overhang5, 5},
        {"BbvCI", "cctcagc", CutEnds::Overhang5, 6},
        {"BseMI", "gcaatg", CutEnds::Overhang3, 5},
        {"Nb.Bpu10I", "gctnagg", CutEnds::Overhang5, 6},
        {"I-SceI", "tagggataacagggtaat", CutEnds::Overhang3, 8},
    };
    for (const Row& want : rows) {
        SCOPED_TRACE(want.name);
        const size_t i = IndexOf(want.name);
        // Guards against an unknown name, for which IndexOf returns the table size.
        ASSERT_LT(i, EnzymeTable().size());
        const EnzymeRecord& row = EnzymeTable()[i];
        EXPECT_EQ(row.Site, want.site);
        EXPECT_EQ(row.EndType, want.endType);
        EXPECT_EQ(row.SiteLength, want.siteLength);
    }
}

TEST(EnzymeTableTest, OneBseGiRow) {
    const size_t first = IndexOf("BseGI");
    EXPECT_EQ(EnzymeTable()[first].Site, "ggatg");
    // Names are strictly sorted, so a second BseGI row would have to sit right after the first.
    EXPECT_EQ(EnzymeTable()[first + 1].Name, "BseMI");
}

TEST(EnzymeTableTest, LengthClassEightAndEndTypeFour) {
    const auto eight = NamesWhere([](const EnzymeRecord& row) { return row.SiteLength == 8; });
    for (std::string_view name : {"AscI", "AsiSI", "I-SceI", "NotI", "SfiI"}) {
        EXPECT_NE(std::find(eight.begin(), eight.end(), name), eight.end()) << name;
    }
    // Exactly four rows cut on both sides, listed in table order.
    EXPECT_EQ(NamesWhere([](const EnzymeRecord& row) { return row.EndType == CutEnds::BothSides; }),
              (std::vector<std::string_view>{"BaeI", "BplI", "BsaXI", "PpiI"}));
}

}  // namespace
}  // namespace amplora::restriction
