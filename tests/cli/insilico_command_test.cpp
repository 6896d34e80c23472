/*
 * Runs the `insilico` command on one small plasmid fixture and checks its exit status, standard
 * error and output. The standard primers on a circular reading are compared whole against a stored
 * golden file. Primers read from standard input are checked by the product size they report. Usage
 * errors end with status 2, inputs that cannot be read end with status 1, and an out-of-range
 * similarity is clamped with a note while the run still succeeds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cli_run.hpp"
#include "support/golden.hpp"

namespace amplora::cli {
namespace {

using ::testing::HasSubstr;

using amplora::testing::Amplora;
using amplora::testing::CliRun;

// Joining `AMPLORA_SOURCE_DIR` to the next literal with no operator only compiles if the macro
// expands to a string literal.
const std::string kPlasmid = AMPLORA_SOURCE_DIR "/tests/fixtures/insilico_plasmid.fa";

// The built-in primers on a small circular vector: sites on both strands, one with a
// mismatch, one across the origin, and the products of facing sites.
TEST(InsilicoCommand, StandardPrimersOnACircularVector) {
    const CliRun run =
        Amplora({"insilico", "--defaults", "--standard-primers", "--circular", kPlasmid});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // CompareGolden gives an empty string when the output equals the stored file, so any other
    // text it returns is the failure shown.
    EXPECT_EQ(amplora::testing::CompareGolden("insilico_standard_circular.txt", run.out), "");
}

TEST(InsilicoCommand, PrimerFileAndForwardReverseOnly) {
    // The `-` after `--primers` makes the primer list come from standard input, while the plasmid
    // stays the sequence file; each of the three runs below feeds a different primer text.
    const std::vector<std::string> args = {"insilico", "--defaults", "--primers",
                                           "-",        "--fr-only",  kPlasmid};
    // Titles ending in " f" and " r" are named as a forward and reverse pair; the run with plain
    // titles gets a "no F/R pair" note, yet still reports the same 290 bp product.
    const CliRun paired =
        Amplora(args, ">T7 f\ntaatacgactcactataggg\n>T7 r\naattaaccctcactaaaggg\n");
    EXPECT_EQ(paired.status, 0) << paired.err;
    EXPECT_EQ(paired.err, "");
    EXPECT_THAT(paired.out, HasSubstr("PCR product size:  290 bp"));
    const CliRun unpaired = Amplora(args, ">T7\ntaatacgactcactataggg\n>T3\naattaaccctcactaaaggg\n");
    EXPECT_EQ(unpaired.status, 0) << unpaired.err;
    EXPECT_THAT(unpaired.err, HasSubstr("no F/R pair"));
    EXPECT_THAT(unpaired.out, HasSubstr("PCR product size:  290 bp"));
    // A primer text made of one blank line is an input failure (status 1), not a usage error.
    const CliRun empty = Amplora(args, "\n");
    EXPECT_EQ(empty.status, 1);
    EXPECT_THAT(empty.err, HasSubstr("holds no primers"));
}

// The cases separate usage errors such as a missing `--primers`, non-numeric similarity or
// fractional mismatches (status 2) from unreadable primer paths, including the directory `/`
// (status 1); similarity 120 succeeds with status 0 but must still print a note.
TEST(InsilicoCommand, Errors) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    } cases[] = {
        {{"insilico", "--defaults", kPlasmid}, 2, "--primers"},
        {{"insilico", "--defaults", "--primers", "/nonexistent/p.fa", kPlasmid},
         1,
         "cannot read /nonexistent/p.fa"},
        {{"insilico", "--defaults", "--primers", "/", kPlasmid}, 1, "cannot read /"},
        {{"insilico", "--defaults", "--standard-primers", "--similarity", "abc", kPlasmid},
         2,
         "similarity"},
        {{"insilico", "--defaults", "--standard-primers", "--mismatches", "1.5", kPlasmid},
         2,
         "mismatches"},
        {{"insilico", "--defaults", "--standard-primers", "--similarity", "120", kPlasmid},
         0,
         "similarity 120 is read as 100"},
    };
    for (const Case& c : cases) {
        const CliRun run = Amplora(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.back() << run.err;
        EXPECT_THAT(run.err, HasSubstr(c.message));
    }
}

}  // namespace
}  // namespace amplora::cli
