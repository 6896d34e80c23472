/*
 * Runs the primers and oligo subcommands through the Amplora test helper and checks exit status,
 * standard output and standard error. The fixture pins SOURCE_DATE_EPOCH and AMPLORA_USER and
 * gives each test process its own temporary folder for XML and spreadsheet files. The tests cover
 * a golden all-against-all report and the XML and spreadsheet exports of the 84-primer fixture.
 * They also check that output is the same for any thread count, how options are parsed and which
 * exit codes they give, and the notes printed when a dimer limit is out of range.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/cli_run.hpp"
#include "support/golden.hpp"
#include "support/xlsx_reader.hpp"

namespace amplora::cli {
namespace {

using ::testing::HasSubstr;

using amplora::testing::Amplora;
using amplora::testing::CliRun;

const std::string kPrimerPairs = AMPLORA_SOURCE_DIR "/tests/fixtures/primer_pairs.fa";

class PrimersCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Time and user are fixed so that any output depending on them is the same on each run.
        setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
        setenv("AMPLORA_USER", "tester", 1);
        // The process id in the folder name keeps parallel test processes apart; TearDown removes
        // the whole folder with its files.
        dir_ = std::filesystem::temp_directory_path() /
               ("amplora_primers_cli_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(PrimersCommandTest, AllAgainstAllReportWithEveryModelTm) {
    const CliRun run = Amplora({"primers", "--defaults", "--all-tm", kPrimerPairs});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(amplora::testing::CompareGolden("primers_all_tm.txt", run.out), "");
}

TEST_F(PrimersCommandTest, XmlAndSpreadsheetHoldEveryPrimer) {
    const std::string xml = (dir_ / "primers.xml").string();
    const std::string xlsx = (dir_ / "primers.xlsx").string();
    const CliRun run =
        Amplora({"primers", "--defaults", kPrimerPairs, "--xml", xml, "--xlsx", xlsx});
    ASSERT_EQ(run.status, 0) << run.err;

    using amplora::testing::CommandText;
    // The XML checks run only when xmllint is installed; the spreadsheet checks below run either
    // way.
    if (std::system("xmllint --version >/dev/null 2>&1") == 0) {
        EXPECT_EQ(CommandText("xmllint --noout '" + xml + "' 2>&1"), "");
        // XPath positions count from 1, so primer[84] is the last of the fixture's 84 primers.
        EXPECT_EQ(
            CommandText("xmllint --xpath 'string(/primers_list/primer[84]/@id)' '" + xml + "'"),
            "pou5f1_r\n");
    }
    const auto read = amplora::testing::ReadXlsx(xlsx);
    ASSERT_EQ(read.status, 0) << read.text;
    const std::string& dump = read.text;
    EXPECT_THAT(dump, HasSubstr("cell|H1|'Primer Quality (0-140)'|"));
    // Row 1 of the sheet holds the headings (H1), so the 84th primer sits one row lower, in row
    // 85.
    EXPECT_THAT(dump, HasSubstr("cell|A85|'pou5f1_r'|"));
}

TEST_F(PrimersCommandTest, ReportsAreByteIdenticalForAnyThreadCount) {
    // Primers that form dimers with one another: halves of a few palindromic stretches.
    std::string list;
    const char* stretches[] = {"gaattcgcgaattccatgacgtcagg", "ggatccatggatcctgcaggtaccgt",
                               "aagcttcagctgaagcttgcatgcca", "ctgcagtctagactgcaggcatgcat"};
    // Builds 40 records with alternating f and r names: record i takes 20 letters of stretch i % 4
    // from offset i % 5, so i = 6 gives ">p6f" with letters 1..20 of the third stretch; the
    // largest offset, 4, still ends inside the 26-letter stretch.
    for (int i = 0; i < 40; ++i) {
        const std::string stretch = stretches[i % 4];
        list += ">p" + std::to_string(i) + (i % 2 ? "r" : "f") + "\n" +
                stretch.substr(static_cast<size_t>(i % 5), 20) + "\n";
    }
    // For each combination mode the 1-thread report is the reference and the 2- and 5-thread
    // reports must match it byte for byte; the HasSubstr check makes sure the reference is a real
    // report and not an empty one that the others trivially equal.
    for (const char* mode : {"all", "pairs", "fr", "individual"}) {
        std::vector<std::string> outputs;
        for (const char* threads : {"1", "2", "5"}) {
            const CliRun run = Amplora(
                {"primers", "--defaults", "--combination", mode, "--threads", threads, "-"}, list);
            ASSERT_EQ(run.status, 0) << run.err;
            outputs.push_back(run.out);
        }
        EXPECT_THAT(outputs[0], HasSubstr("Test for Primer: ")) << mode;
        EXPECT_EQ(outputs[1], outputs[0]) << mode;
        EXPECT_EQ(outputs[2], outputs[0]) << mode;
    }
}

TEST_F(PrimersCommandTest, OptionsAndFailures) {
    const std::string unwritable = (dir_ / "no-such-dir" / "p.xlsx").string();
    // In these rows 2 marks a rejected option value and 1 a failure while running; an empty
    // message matches any standard error, since every string contains the empty one.
    const struct {
        std::vector<std::string> args;
        int status;
        const char* message;
    } cases[] = {
        {{"primers", "--defaults", "--combination", "fr", kPrimerPairs}, 0, ""},
        {{"primers", "--defaults", "--combination", "selected=2", kPrimerPairs}, 0, ""},
        {{"primers", "--defaults", "--combination", "bogus", kPrimerPairs}, 2, "--combination"},
        {{"primers", "--defaults", "--combination", "selected=x", kPrimerPairs}, 2, ""},
        {{"primers", "--defaults", "--combination", "selected=85", kPrimerPairs},
         1,
         "primer 85 is not in the list of 84 primers"},
        {{"primers", "--defaults", "--similarity", "high", kPrimerPairs}, 2, ""},
        {{"primers", "--defaults", "--end3", "3", kPrimerPairs},
         0,
         "amplora: --end3 3 is out of range; 6 is used\n"},
        {{"primers", "--defaults", kPrimerPairs, "--xlsx", unwritable}, 1, "no-such-dir"},
    };
    for (const auto& c : cases) {
        const CliRun run = Amplora(c.args);
        // args[3] is the option value in most rows, or "--xlsx" in the last, and labels a failing
        // row.
        EXPECT_EQ(run.status, c.status) << c.args[3] << ": " << run.err;
        EXPECT_THAT(run.err, HasSubstr(c.message));
    }
}

TEST(OligoCommand, WritesExactlySixLines) {
    // The first case spells out the six lines: two oligo summaries, a three-line alignment drawing
    // and the annealing range; input with no nucleotide letters such as "123" still gives six
    // lines, all empty.
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"oligo", "--defaults", "CTGACGTAGCATCAGTGCCAGGTAC", "tgcacttgagcatcgtacctggcac"},
         "25nt  Tm=61.4 Tm10=37.1 CG%=56.0 MW=7667 Quality=119.0  No Dimer\n"
         "25nt  Tm=63.4 Tm10=37.1 CG%=56.0 MW=7618 Quality=118.0  No Dimer\n"
         "5-ctgacgtagcatcagtgccaggtac->\n"
         "                |||||||||||              \n"
         "              <-cacggtccatgctacgagttcacgt-5\n"
         "Optimal PCR Annealing Ta=60.4...65.4\n"},
        {{"oligo", "--defaults", "123"}, "\n\n\n\n\n\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = Amplora(c.args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
    }
    EXPECT_EQ(Amplora({"oligo", "--defaults"}).status, 2);  // OLIGO1 is required
}

// A dimer limit the search corrects is named with the value it uses instead.
TEST(OligoCommand, NotesTheDimerLimitsTheSearchCorrects) {
    // The first case lies inside the accepted values and prints nothing; each value outside gets
    // its own note naming the value used, as in the third case, similarity first and then end3,
    // and the run still exits 0.
    const struct {
        std::vector<std::string> limits;
        std::string err;
    } cases[] = {
        {{"--similarity", "80", "--end3", "7", "--internal", "10"}, ""},
        {{"--similarity", "30"}, "amplora: --similarity 30 is out of range; 80 is used\n"},
        {{"--similarity", "101", "--end3", "5"},
         "amplora: --similarity 101 is out of range; 80 is used\n"
         "amplora: --end3 5 is out of range; 6 is used\n"},
        {{"--end3", "8", "--internal", "7"}, "amplora: --internal 7 is out of range; 10 is used\n"},
    };
    for (const auto& c : cases) {
        // Each case appends its limits to the same one-oligo command, so only the limits differ
        // between runs.
        std::vector<std::string> args = {"oligo", "--defaults", "acgtacgtacgt"};
        args.insert(args.end(), c.limits.begin(), c.limits.end());
        const CliRun run = Amplora(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, c.err) << c.limits[0];
    }
}

}  // namespace
}  // namespace amplora::cli
