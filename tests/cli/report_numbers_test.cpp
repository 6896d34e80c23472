/*
 * Checks, across the insilico, reverse-pcr, beacon and repeats subcommands, that numbers inside
 * report lines carry a sign place before them and a blank after. Each case pairs arguments and
 * standard input with one exact line that must appear in the output. HasLine splits the output on
 * newlines and looks for an equal line.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/cli_run.hpp"

namespace amplora::cli {
namespace {

using amplora::testing::Amplora;
using amplora::testing::CliRun;

const std::string kPlasmid = AMPLORA_SOURCE_DIR "/tests/fixtures/insilico_plasmid.fa";

// Two primer records fed as standard input to the insilico cases through "--primers -".
const std::string kForwardReverse = ">T7 f\ntaatacgactcactataggg\n>T7 r\naattaaccctcactaaaggg\n";

// An inverted repeat of 21 bases, 150 bases apart.
const std::string kInvertedRepeat =
    ">repeat\n"
    "ttgcaggtcaatcgatgcatggatcacagtctacactgctcgttagcaattgcgcatgcaacgtagctagcgcgatcgatcg\n"
    "tacgtagctagctagcatcgacgatcgatcagctagcagctacgatcgactagctagcatcgatcgagcagtgtagactgtg\n"
    "atccaacgtcagtcgatcgtagcatgc\n";

// One 20-base probe, designed on both strands.
const std::string kProbe = ">p\nttgcaggtcaatcgatgcat\n";

// A hairpin: a stem of 8 around a loop of 24.
const std::string kHairpin =
    ">h\nttgcaggtcaatcgatgcatgacctgcgttaacagtgaatcatcagtaaactcgcaggtcatcgacgatcg\n";

// 55 bases at 31 and again at 116.
const std::string kDirectRepeat =
    ">rep\n"
    "aatcgcttaagggttaagtaagtgtgatgcgctaaagacaattacataacatacacgtcagcacgaaacttgttggcccagtgtg"
    "atacgcctttacttgctgtgtccaccccatgctaaagacaattacataacatacacgtcagcacgaaacttgttggcccagtgtg"
    "cggactggcatttttattac\n";

// Only whole-line equality counts, so a missing leading or trailing blank fails where a substring
// search could pass; for example "Position: -4 -> 14 " has "-" in the sign place of -4, a blank
// before 14 and one after it.
bool HasLine(const std::string& text, const std::string& line) {
    std::istringstream lines(text);
    for (std::string l; std::getline(lines, l);) {
        if (l == line) return true;
    }
    return false;
}

// A number written as an item of a report line has a sign place before it (a blank when
// positive, "-" when negative) and a blank after it, in every report.
TEST(ReportNumbers, SignPlaceAndTrailingBlank) {
    // kind only labels failures; input goes to standard input and is empty where the command reads
    // no stdin.
    struct Case {
        const char* kind;
        std::vector<std::string> args;
        std::string input;
        std::string line;
    } cases[] = {
        {"in silico site",
         {"insilico", "--defaults", "--primers", "-", kPlasmid},
         kForwardReverse,
         "Find at site:  2  5'-ccctttagtgagggttaatt"},
        {"in silico position",
         {"insilico", "--defaults", "--primers", "-", kPlasmid},
         kForwardReverse,
         "Position:  393 <= 412 "},
        {"in silico position across the origin",
         {"insilico", "--defaults", "--standard-primers", "--circular", kPlasmid},
         "",
         "Position: -4 -> 14 "},
        {"in silico similarity",
         {"insilico", "--defaults", "--primers", "-", kPlasmid},
         kForwardReverse,
         "Tm dimer=49.4°C Similarity= 95 %"},
        {"in silico product",
         {"insilico", "--defaults", "--primers", "-", kPlasmid},
         kForwardReverse,
         "t7 f_ptest cloning vector, circular> 123 -> 142  Tm dimer=49.4°C Similarity= 95 %"},
        {"in silico product size",
         {"insilico", "--defaults", "--primers", "-", "--fr-only", kPlasmid},
         kForwardReverse,
         "PCR product size:  290 bp"},
        {"reverse PCR values",
         {"reverse-pcr", "-"},
         kInvertedRepeat,
         "Primer length: 20 nt  Similarity: 75 %  Mismatches at 3'-end: 0  Maximal PCR product "
         "length: 5000 "},
        {"reverse PCR positions",
         {"reverse-pcr", "-"},
         kInvertedRepeat,
         "Position:  20 -> 39  150 <= 169  Similarity=100.0%"},
        {"reverse PCR product size",
         {"reverse-pcr", "-"},
         kInvertedRepeat,
         "PCR product size:  150 bp"},
        {"beacon",
         {"beacon", "--defaults", "--tm", "40", "-"},
         kProbe,
         "1F1_20 Probe_Tm=55.6 MB_Tm=69.3 MB_CG%=59.4 32 bp Quality=112.0"},
        {"beacon count", {"beacon", "--defaults", "--tm", "40", "-"}, kProbe, " 2 beacons"},
        {"native beacon count",
         {"beacon", "--defaults", "--native", "--tm", "40", "-"},
         kHairpin,
         "Native molecular beacon was finding = 4 "},
        {"repeat row",
         {"repeats", "--no-simple", "--orient", "direct", "--width", "30", "-"},
         kDirectRepeat,
         " 28           tgcgctaaagacaattacataacatacacg             57 "},
    };
    // ASSERT stops the test at the first run with a nonzero status; a missing line prints the
    // whole output for comparison.
    for (const Case& c : cases) {
        const CliRun run = Amplora(c.args, c.input);
        ASSERT_EQ(run.status, 0) << c.kind << ": " << run.err;
        EXPECT_TRUE(HasLine(run.out, c.line)) << c.kind << ": no line \"" << c.line << "\" in\n"
                                              << run.out;
    }
}

}  // namespace
}  // namespace amplora::cli
