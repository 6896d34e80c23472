#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cli_run.hpp"

namespace amplora::cli {
namespace {

using amplora::testing::Amplora;
using amplora::testing::CliRun;
using ::testing::HasSubstr;

// An oligo typed on the command line holds nucleotide letters only (the degenerate code, u and
// i included, in either case); blanks, hyphens and digits are passed over as the boxes pass
// them. Any other letter is a usage error that names it.
TEST(OligoLetters, OtherLettersAreUsageErrors) {
    const struct {
        std::vector<std::string> args;
        std::string letter;  // the letter refused; empty when the oligos are read
    } cases[] = {
        {{"tm", "ACGTXYZ"}, "X"},
        {{"oligo", "ACGTXYZQQQ"}, "X"},
        {{"oligo", "acgtacgtacgt", "acgtacgJ"}, "J"},
        {{"tm", "acgt", "ggEcc"}, "E"},
        {{"tm", "ACGTUINMRWSYKVHDB", "mrwsykvhdbn"}, ""},
        {{"tm", "5'-ACG TTA-3'"}, ""},
        {{"oligo", "acgtacgtacgt", "ttttgggccc"}, ""},
    };
    for (const auto& c : cases) {
        const CliRun r = Amplora(c.args);
        if (c.letter.empty()) {
            EXPECT_EQ(r.status, 0) << c.args.back() << r.err;
            EXPECT_EQ(r.err, "") << c.args.back();
        } else {
            EXPECT_EQ(r.status, 2) << c.args.back();
            EXPECT_THAT(r.err, HasSubstr("holds " + c.letter + ", which is no nucleotide letter"))
                << c.args.back();
            EXPECT_EQ(r.out, "") << c.args.back();
        }
    }
}

// The help of `tm` names the eight models with the sources of their parameters.
TEST(OligoLetters, TmHelpNamesTheModels) {
    const CliRun r = Amplora({"tm", "--help"});
    EXPECT_EQ(r.status, 0);
    for (const char* model :
         {"0  Nearest neighbour, Allawi (1997)", "2  Nearest neighbour, Breslauer (1986)",
          "3  Nearest neighbour, Sugimoto (1996)", "4  Nearest neighbour, SantaLucia (1996)",
          "7  Mean of Allawi and GC% formula"}) {
        EXPECT_THAT(r.out, HasSubstr(model));
    }
}

// A text that is mostly amino-acid letters, given to an analysis that needs DNA, gets one note;
// in protein mode, or for a command that reads any text, nothing is said.
TEST(ProteinNote, AnalysesOfDnaSayTheTextLooksLikeProtein) {
    const std::string protein =
        ">p\nMVHLTPEEKSAVTALWGKVNVDEVGGEALGRLLVVYPWTQRFFESFGDLSTPDAVMGNPKVKAHGKK\n";
    const std::string dna = ">d\nACGTACGTTAGCTAGCTAGGATCGATCGATNNNNNRYACGTAC\n";
    const std::string note =
        "amplora: the sequences look like protein (most of their letters are no nucleotide "
        "letters) but are read as DNA & RNA\n";
    const struct {
        std::vector<std::string> args;
        std::string text;
        bool noted;
    } cases[] = {
        {{"restrict"}, protein, true},
        {{"repeats", "-q"}, protein, true},
        {{"insilico", "--defaults", "--standard-primers", "-q"}, protein, true},
        {{"design", "--defaults", "-q"}, protein, true},
        {{"restrict"}, dna, false},
        {{"restrict", "--protein"}, protein, false},
        {{"interpret"}, protein, false},
    };
    for (const auto& c : cases) {
        const CliRun r = Amplora(c.args, c.text);
        EXPECT_EQ(r.err.find(note) != std::string::npos, c.noted) << c.args[0] << r.err;
        if (c.noted) {
            EXPECT_EQ(r.err.find(note), r.err.rfind(note)) << c.args[0];
        }
    }
}

}  // namespace
}  // namespace amplora::cli
