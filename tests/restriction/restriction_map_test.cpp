#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/progress.hpp"
#include "restriction/enzyme_table.hpp"
#include "restriction/restriction_map.hpp"
#include "restriction/site_expansion.hpp"

namespace amplora::restriction {
namespace {

seq::SequenceTable Table(const std::vector<std::string>& dnas) {
    seq::SequenceTable table;
    int n = 0;
    for (const std::string& dna : dnas) {
        table.Append({">s" + std::to_string(++n) + " \r\n", dna, ""});
    }
    return table;
}

// The enzyme lines of a one-record map (the heading lines dropped).
std::string Lines(const std::string& dna, EnzymeSelection selection) {
    base::NullProgress progress;
    std::string text;
    RestrictionMap(
        Table({dna}), selection, false, [&](std::string_view part) { text += part; }, progress);
    const std::string heading = "\r\n>s1 \r\n\r\n" + std::string(kMapHeading) + "\r\n";
    EXPECT_EQ(text.substr(0, heading.size()), heading);
    return text.substr(heading.size());
}

EnzymeSelection Enzymes(std::vector<SelectedEnzyme> enzymes) {
    EnzymeSelection selection;
    selection.enzymes = std::move(enzymes);
    return selection;
}

TEST(RestrictionMapTest, PositionsOfEachSite) {
    struct Case {
        const char* what;
        std::string dna;
        std::vector<SelectedEnzyme> enzymes;
        std::string lines;
    };
    const Case cases[] = {
        {"two sites in increasing order",
         "gaattcaagaattc",
         {{"EcoRI", "gaattc"}},
         "EcoRI  GAATTC   :   1  9\r\n"},
        {"overlapping sites all count", "gcgcgc", {{"HhaI", "gcgc"}}, "HhaI  GCGC   :   1  3\r\n"},
        {"variant by variant, not merged",
         "gtctctagtctcc",
         {{"BsmAI", "gtctcn"}},
         "BsmAI  GTCTCN   :   8  1\r\n"},
        {"isoschizomers share the site",
         "agatcg",
         {{"MboI", "gatc"}, {"DpnI", "gatc"}},
         "MboI  GATC   :   2\r\nDpnI  GATC   :   2\r\n"},
        {"a site at the very end",
         "ttttgaattc",
         {{"EcoRI", "gaattc"}},
         "EcoRI  GAATTC   :   5\r\n"},
        {"other letters break a site",
         "gaanttc",
         {{"EcoRI", "gaattc"}, {"XmnI", "gaannnnttc"}},
         ""},
        {"no site in an empty sequence", "", {{"EcoRI", "gaattc"}}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(c.dna, Enzymes(c.enzymes)), c.lines) << c.what;
}

TEST(RestrictionMapTest, NonCutterListInSelectionOrder) {
    EnzymeSelection selection =
        Enzymes({{"AluI", "agct"}, {"EcoRI", "gaattc"}, {"HhaI", "gcgc"}, {"NotI", "gcggccgc"}});
    selection.nonCutters = true;
    EXPECT_EQ(Lines("agctgcgc", selection),
              "AluI  AGCT   :   1\r\nHhaI  GCGC   :   5\r\n \r\n \r\nNoncutters:  EcoRI NotI \r\n");
    selection.enzymes.resize(1);
    EXPECT_EQ(Lines("agct", selection), "AluI  AGCT   :   1\r\n \r\n \r\nNoncutters:  \r\n");
}

TEST(RestrictionMapTest, OnlyEnzymesCuttingOnce) {
    EnzymeSelection selection =
        Enzymes({{"EcoRI", "gaattc"}, {"BsmAI", "gtctcn"}, {"AluI", "agct"}, {"NotI", "gcggccgc"}});
    selection.oneCut = true;
    selection.nonCutters = true;
    // EcoRI twice, BsmAI once over both of its variants together, AluI once, NotI never.
    EXPECT_EQ(Lines("gaattcgaattcgtctcaagct", selection),
              "BsmAI  GTCTCN   :   13\r\nAluI  AGCT   :   19\r\n \r\n \r\nNoncutters:  NotI \r\n");
}

TEST(RestrictionMapTest, CircularSitesRunAcrossTheOrigin) {
    struct Case {
        const char* what;
        std::string dna;
        std::vector<SelectedEnzyme> enzymes;
        bool circular;
        std::string lines;
    };
    const Case cases[] = {
        {"linear: not across the origin", "ttcaaaagaa", {{"EcoRI", "gaattc"}}, false, ""},
        {"circular: found at its start",
         "ttcaaaagaa",
         {{"EcoRI", "gaattc"}},
         true,
         "EcoRI  GAATTC   :   8\r\n"},
        {"circular: a site inside is found once",
         "gaattcaaaa",
         {{"EcoRI", "gaattc"}},
         true,
         "EcoRI  GAATTC   :   1\r\n"},
        {"circular: every start in the last bases",
         "cgcg",
         {{"HhaI", "gcgc"}},
         true,
         "HhaI  GCGC   :   2  4\r\n"},
        {"circular: never longer than the sequence",
         "aattc",
         {{"EcoRI", "gaattc"}, {"TasI", "aatt"}},
         true,
         "TasI  AATT   :   1\r\n"},
    };
    for (const Case& c : cases) {
        EnzymeSelection selection = Enzymes(c.enzymes);
        selection.circular = c.circular;
        EXPECT_EQ(Lines(c.dna, selection), c.lines) << c.what;
    }
}

TEST(RestrictionMapTest, EveryRecordGetsItsHeadingAndTheInfoLinesComeFirst) {
    base::NullProgress progress;
    std::vector<std::string> parts;
    RestrictionMap(
        Table({"gaattc", "acgt"}), Enzymes({{"EcoRI", "gaattc"}}), true,
        [&](std::string_view part) { parts.emplace_back(part); }, progress);
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0].substr(0, 8), "Amplora ");
    EXPECT_EQ(parts[0].substr(parts[0].size() - 4), "\r\n\r\n");
    EXPECT_EQ(parts[2], "EcoRI  GAATTC   :   1\r\n");
    EXPECT_EQ(parts[3], "\r\n>s2 \r\n\r\n" + std::string(kMapHeading) + "\r\n");
}

TEST(RestrictionMapTest, CancelStopsBetweenRecords) {
    base::NullProgress progress;
    progress.Cancel();
    std::string text;
    EXPECT_THROW(RestrictionMap(
                     Table({"gaattc"}), Enzymes({{"EcoRI", "gaattc"}}), false,
                     [&](std::string_view part) { text += part; }, progress),
                 base::OperationCancelled);
    EXPECT_EQ(text, "");
}

TEST(RestrictionMapTest, DegenerateSitesFollowTheirVariants) {
    // AvaI (crcgyg) stands for cacgtg and cgcgcg only, so cacgcg at 13 is no site. BglI's
    // variant gcctgcatggc (at 30) comes before gccaaaaaggc (at 19) in ExpandSite order.
    EnzymeSelection selection = Enzymes({{"AvaI", "crcgyg"}, {"BglI", "gccnnnnnggc"}});
    EXPECT_EQ(Lines("cacgtgcgcgcgcacgcg"
                    "gccaaaaaggc"
                    "gcctgcatggc",
                    selection),
              "AvaI  CRCGYG   :   1  7\r\nBglI  GCCNNNNNGGC   :   30  19\r\n");
}

// The map line of one enzyme the slow way: each variant searched on its own, each search
// starting one character after the previous hit.
std::string SlowLine(const SelectedEnzyme& enzyme, const std::string& dna) {
    std::string line = enzyme.Name + "  ";
    for (char c : enzyme.Site) line += static_cast<char>(c - 'a' + 'A');
    line += "   : ";
    std::vector<std::string> variants;
    ExpandSite(enzyme.Site, variants);
    bool found = false;
    for (const std::string& variant : variants) {
        for (size_t at = dna.find(variant); at != std::string::npos;
             at = dna.find(variant, at + 1)) {
            line += "  " + std::to_string(at + 1);
            found = true;
        }
    }
    return found ? line + "\r\n" : "";
}

TEST(RestrictionMapTest, OnePassFindsWhatEveryVariantSearchedAloneFinds) {
    // A fixed pseudo-random sequence with some n, so every class of site occurs.
    std::string dna;
    uint32_t state = 12345;
    for (int i = 0; i < 20000; ++i) {
        state = state * 1103515245u + 12345u;
        dna += (state >> 16) % 97 == 0 ? 'n' : "acgt"[(state >> 16) % 4];
    }
    EnzymeSelection selection;
    std::string expected;
    for (const EnzymeRecord& row : EnzymeTable()) {
        selection.enzymes.push_back({std::string(row.Name), std::string(row.Site)});
        expected += SlowLine(selection.enzymes.back(), dna);
    }
    EXPECT_EQ(Lines(dna, selection), expected);
}

}  // namespace
}  // namespace amplora::restriction
