/*
 * Checks RestrictionMap, which writes each record's title, a heading and one line per cutting
 * enzyme through a callback. Each line gives the 1-based start of every site on either strand. The
 * expected text comes from hand-made cases, from PlainSearch (an independent letter-by-letter
 * IUPAC search) run for every table enzyme on random DNA and on lambda phage, and from known
 * lambda site counts. Lines and MapLines turn the map output into comparable text. The selection
 * flags control the non-cutter list, single cutters and circular search.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/progress.hpp"
#include "restriction/enzyme_table.hpp"
#include "restriction/restriction_map.hpp"
#include "support/golden.hpp"

namespace amplora::restriction {
namespace {

// Titles run ">s1 \r\n", ">s2 \r\n" and so on, in order, matching the headings the tests expect.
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
    // Runs without info lines and checks the record heading before cutting it off, so callers see
    // only enzyme lines and what follows.
    base::NullProgress progress;
    std::string text;
    RestrictionMap(
        Table({dna}), selection, false, [&](std::string_view part) { text += part; }, progress);
    const std::string heading = "\r\n>s1 \r\n\r\n" + std::string(kMapHeading) + "\r\n";
    EXPECT_EQ(text.substr(0, heading.size()), heading);
    return text.substr(heading.size());
}

// Builds a selection from the given enzymes only, with its other fields as constructed.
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
    // Line layout: name, two blanks, upper-case site, "   :", then two blanks before each
    // position. Positions are where the site starts: gaattcaagaattc has sites at 1 and 9, and
    // gcgcgc has overlapping ones at 1 and 3.
    const Case cases[] = {
        {"two sites in increasing order",
         "gaattcaagaattc",
         {{"EcoRI", "gaattc"}},
         "EcoRI  GAATTC   :   1  9\r\n"},
        {"overlapping sites all count", "gcgcgc", {{"HhaI", "gcgc"}}, "HhaI  GCGC   :   1  3\r\n"},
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
    // Without cutting, an enzyme gets no line; it goes into the list after two blank-space lines
    // and the "Noncutters: " line. Each name is preceded by a blank and the list line ends with
    // one, so an empty list is a lone blank line.
    EXPECT_EQ(
        Lines("agctgcgc", selection),
        "AluI  AGCT   :   1\r\nHhaI  GCGC   :   5\r\n \r\n \r\nNoncutters: \r\n EcoRI NotI \r\n");
    selection.enzymes.resize(1);
    EXPECT_EQ(Lines("agct", selection), "AluI  AGCT   :   1\r\n \r\n \r\nNoncutters: \r\n \r\n");
}

// An enzyme cutting twice is neither listed nor counted as a non-cutter.
TEST(RestrictionMapTest, OnlyEnzymesCuttingOnce) {
    EnzymeSelection selection = Enzymes({{"EcoRI", "gaattc"},
                                         {"BsaI", "ggtctc"},
                                         {"AluI", "agct"},
                                         {"BccI", "ccatc"},
                                         {"NotI", "gcggccgc"}});
    selection.oneCut = true;
    selection.nonCutters = true;
    // EcoRI twice, BsaI once, AluI once, BccI twice (once on each strand), NotI never.
    EXPECT_EQ(
        Lines("gaattcgaattcggtctcaagctccatcgatgg", selection),
        "BsaI  GGTCTC   :   13\r\nAluI  AGCT   :   20\r\n \r\n \r\nNoncutters: \r\n NotI \r\n");
}

TEST(RestrictionMapTest, CircularSitesRunAcrossTheOrigin) {
    struct Case {
        const char* what;
        std::string dna;
        std::vector<SelectedEnzyme> enzymes;
        bool circular;
        std::string lines;
    };
    // In circular mode a site may wrap: ttcaaaagaa has gaa at 8 to 10 and ttc at 1 to 3, giving 8.
    // cgcg has gcgc starting at 2 and at 4. A site longer than the sequence is never found, even
    // though wrapping would allow it.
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
        {"circular: the other strand across the origin",
         "accttttgag",
         {{"BsaI", "ggtctc"}},
         true,
         "BsaI  GGTCTC   :   8\r\n"},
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
    // With info lines on, the parts are: the header, s1's heading, the EcoRI line, and s2's
    // heading. acgt has no site, so nothing follows it.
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
    // Cancellation is checked before the first record, so not even a heading is written.
    EXPECT_EQ(text, "");
}

TEST(RestrictionMapTest, BothStrandsEveryVariantEachPositionOnce) {
    struct Case {
        const char* what;
        SelectedEnzyme enzyme;
        std::string dna;
        std::string positions;  // the line after "   : ", empty for no line
    };
    const Case cases[] = {
        {"top strand", {"EcoRI", "gaattc"}, "aagaattcaa", "  3"},
        {"other strand: the first letter of gagacc", {"BsaI", "ggtctc"}, "aagagaccaa", "  3"},
        {"both strands merged in order", {"BsaI", "ggtctc"}, "gagacctggtctc", "  1  8"},
        {"both strands merged in order, the other way",
         {"BsaI", "ggtctc"},
         "ggtctcagagacc",
         "  1  8"},
        {"the other strand at the very end", {"BsaI", "ggtctc"}, "ttgagacc", "  3"},
        {"a palindrome once", {"EcoRI", "gaattc"}, "gaattc", "  1"},
        {"overlapping palindromes", {"HhaI", "gcgc"}, "gcgcgc", "  1  3"},
        {"every w on its own", {"StyI", "ccwwgg"}, "ccaaggccttggccatggcctagg", "  1  7  13  19"},
        {"y and r on their own", {"AvaI", "cycgrg"}, "cccgagctcgggcacgtg", "  1  7"},
        {"a degenerate palindrome once", {"AccI", "gtmkac"}, "gtatacgtcgac", "  1  7"},
        {"a non-palindromic degenerate site",
         {"BaeI", "acnnnngtayc"},
         "acgattgtacc"
         "ggtacaaaagt",
         "  1  12"},
        {"a site and its reverse complement at one place", {"Input", "an"}, "cat", "  2"},
        {"n any base", {"BglI", "gccnnnnnggc"}, "gccacgtaggc", "  1"},
        {"a sequence's n is no base", {"BglI", "gccnnnnnggc"}, "gccannnaggc", ""},
        {"other letters break a site", {"EcoRI", "gaattc"}, "gaanttc", ""},
        {"too short for the site", {"EcoRI", "gaattc"}, "gaatt", ""},
    };
    for (const Case& c : cases) {
        std::string site;
        // Site letters are lower case, so subtracting 'a' and adding 'A' upper-cases them.
        for (char letter : c.enzyme.Site) site += static_cast<char>(letter - 'a' + 'A');
        const std::string want =
            c.positions.empty() ? "" : c.enzyme.Name + "  " + site + "   : " + c.positions + "\r\n";
        EXPECT_EQ(Lines(c.dna, Enzymes({c.enzyme})), want) << c.what;
    }
}

// An independent search: every place where the site or its reverse complement matches,
// letter by letter, over the IUPAC code as written here.
std::vector<uint32_t> PlainSearch(const std::string& site, const std::string& dna) {
    // A sequence n is in no code set, so it matches no site letter, not even the site's own n.
    static const std::map<char, std::string> kCode = {
        {'a', "a"},   {'c', "c"},   {'g', "g"},   {'t', "t"},   {'r', "ag"},
        {'y', "ct"},  {'s', "cg"},  {'w', "at"},  {'k', "gt"},  {'m', "ac"},
        {'b', "cgt"}, {'d', "agt"}, {'h', "act"}, {'v', "acg"}, {'n', "acgt"}};
    static const std::map<char, char> kComplement = {{'a', 't'}, {'c', 'g'}, {'g', 'c'}, {'t', 'a'},
                                                     {'r', 'y'}, {'y', 'r'}, {'s', 's'}, {'w', 'w'},
                                                     {'k', 'm'}, {'m', 'k'}, {'b', 'v'}, {'v', 'b'},
                                                     {'d', 'h'}, {'h', 'd'}, {'n', 'n'}};
    // Builds the reverse complement by walking the site backwards and complementing each IUPAC
    // letter.
    std::string other;
    for (auto it = site.rbegin(); it != site.rend(); ++it) other += kComplement.at(*it);
    const auto matchesAt = [&](const std::string& pattern, size_t at) {
        for (size_t i = 0; i < pattern.size(); ++i) {
            if (kCode.at(pattern[i]).find(dna[at + i]) == std::string::npos) return false;
        }
        return true;
    };
    std::vector<uint32_t> positions;
    // Each start is tested against both strands and recorded once, 1-based; only linear positions
    // are searched.
    for (size_t at = 0; at + site.size() <= dna.size(); ++at) {
        if (matchesAt(site, at) || matchesAt(other, at)) {
            positions.push_back(static_cast<uint32_t>(at + 1));
        }
    }
    return positions;
}

// Each enzyme's map line by name, and the names the map lists as non-cutters.
std::map<std::string, std::string> MapLines(const std::string& dna) {
    // Maps every table enzyme with the non-cutter list on, so each name appears either on a
    // position line or in the list.
    EnzymeSelection selection;
    for (const EnzymeRecord& row : EnzymeTable()) {
        selection.enzymes.push_back({std::string(row.Name), std::string(row.Site)});
    }
    selection.nonCutters = true;
    std::map<std::string, std::string> lines;
    std::istringstream text(Lines(dna, selection));
    std::string line;
    while (std::getline(text, line)) {
        // getline splits on LF only, so each line keeps its CR; the blank separators and the list
        // heading show up as " \r" and "Noncutters: \r".
        if (line.find("   : ") != std::string::npos) {
            lines[line.substr(0, line.find(' '))] = line;
        } else if (!line.empty() && line != " \r" && line != "Noncutters: \r") {
            std::istringstream names(line);
            std::string name;
            while (names >> name) lines[name] = "(non-cutter)";
        }
    }
    return lines;
}

std::string ExpectedLine(const EnzymeRecord& row, const std::vector<uint32_t>& positions) {
    // An enzyme with no position shows up in the non-cutter list, which is what "(non-cutter)"
    // stands for.
    if (positions.empty()) return "(non-cutter)";
    std::string line = std::string(row.Name) + "  ";
    for (char c : row.Site) line += static_cast<char>(c - 'a' + 'A');
    line += "   : ";
    for (uint32_t position : positions) line += "  " + std::to_string(position);
    return line + "\r";
}

// How many table enzymes get the positions of the plain search on `dna`.
int AgreeingEnzymes(const std::string& dna) {
    // A failing EXPECT_EQ names each disagreeing enzyme; one absent from both the lines and the
    // list shows as "(missing)".
    const std::map<std::string, std::string> lines = MapLines(dna);
    int agree = 0;
    for (const EnzymeRecord& row : EnzymeTable()) {
        const std::string want = ExpectedLine(row, PlainSearch(std::string(row.Site), dna));
        const auto found = lines.find(std::string(row.Name));
        const std::string got = found == lines.end() ? "(missing)" : found->second;
        EXPECT_EQ(got, want) << row.Name;
        agree += got == want;
    }
    return agree;
}

TEST(RestrictionMapTest, EveryEnzymeAgreesWithAPlainSearchOnRandomDna) {
    // A fixed pseudo-random sequence with some n, so every class of site occurs.
    std::string dna;
    uint32_t state = 12345;
    for (int i = 0; i < 20000; ++i) {
        // A linear congruential generator with a fixed seed gives the same 20,000 bases on every
        // run; about one base in 97 becomes n.
        state = state * 1103515245u + 12345u;
        dna += (state >> 16) % 97 == 0 ? 'n' : "acgt"[(state >> 16) % 4];
    }
    EXPECT_EQ(AgreeingEnzymes(dna), EnzymeCount);
}

// Lambda phage (NC_001416.1, 48,502 bp, from bowtie2's examples) in lower case.
std::string Lambda() {
    const std::string file = amplora::testing::ReadSourceFile("tests/fixtures/lambda_virus.fa");
    std::string dna;
    // Skips the FASTA title line, removes line ends and lowers the case so the letters match the
    // table's sites.
    for (char c : file.substr(file.find('\n') + 1)) {
        if (c != '\n' && c != '\r')
            dna += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return dna;
}

TEST(RestrictionMapTest, EveryEnzymeAgreesWithAPlainSearchOnLambda) {
    const std::string dna = Lambda();
    ASSERT_EQ(dna.size(), 48502u);
    EXPECT_EQ(AgreeingEnzymes(dna), EnzymeCount);
}

TEST(RestrictionMapTest, LambdaSiteCountsOfBothStrandsAndEveryVariant) {
    // Counts of an IUPAC search of both strands of lambda (seqkit locate -d gives the same);
    // BsaI has its two sites on the other strand (gagacc at 11424 and 42715); BbvCI's site is
    // cctcagc.
    const std::string dna = Lambda();
    const std::map<std::string, size_t> counts = {{"AciI", 516}, {"FokI", 150}, {"SapI", 10},
                                                  {"BbvCI", 7},  {"StyI", 10},  {"ApoI", 58},
                                                  {"HaeII", 48}, {"BanI", 25},  {"BsaI", 2}};
    const std::map<std::string, std::string> lines = MapLines(dna);
    for (const auto& [name, count] : counts) {
        const std::string& line = lines.at(name);
        // " : " first matches inside "   : "; skipping 3 lands after the colon, and extraction
        // stops at the trailing CR.
        std::istringstream positions(line.substr(line.find(" : ") + 3));
        size_t found = 0;
        for (uint32_t position = 0; positions >> position;) ++found;
        EXPECT_EQ(found, count) << line;
    }
    EXPECT_EQ(lines.at("BsaI"), "BsaI  GGTCTC   :   11424  42715\r");
}

}  // namespace
}  // namespace amplora::restriction
