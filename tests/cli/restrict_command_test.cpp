/*
 * Tests the restrict subcommand: the enzyme table and two maps against golden files, the options
 * that choose enzymes, and circular search across the origin. It also checks notes and errors with
 * their exit codes, and writing the map to a file. EnzymeLines strips everything up to the column
 * heading, so the selection tests compare only the enzyme lines of a one-record map. The fixture
 * fixes time and user and gives each process a temporary folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/cli_run.hpp"
#include "support/golden.hpp"

namespace amplora::cli {
namespace {

using ::testing::HasSubstr;

using amplora::testing::Amplora;
using amplora::testing::CliRun;

const std::string kSmall = AMPLORA_SOURCE_DIR "/tests/fixtures/restriction_small.fa";

// The enzyme lines of a map of `input`, without the heading lines of its one record.
std::string EnzymeLines(const std::string& out) {
    // The result starts right after the first heading; without a heading it is "(no heading)",
    // which matches no expected list, while a heading with nothing after it gives "".
    const std::string heading = "Name   Sequence: Cut Positions  \n";
    const size_t at = out.find(heading);
    return at == std::string::npos ? "(no heading)" : out.substr(at + heading.size());
}

class RestrictCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
        setenv("AMPLORA_USER", "tester", 1);
        dir_ = std::filesystem::temp_directory_path() /
               ("amplora_restrict_cli_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(RestrictCommandTest, ListsTheEnzymeTable) {
    const CliRun run = Amplora({"restrict", "--list-enzymes"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(amplora::testing::CompareGolden("restrict_list_enzymes.txt", run.out), "");
}

TEST_F(RestrictCommandTest, GoldenMaps) {
    struct Case {
        const char* golden;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"restrict_small_all.txt", {"restrict", "--no-info", "--all", "--noncutters", kSmall}},
        {"restrict_small_info.txt", {"restrict", "--ends", "5,blunt", "--length", "6", kSmall}},
    };
    for (const Case& c : cases) {
        const CliRun run = Amplora(c.args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(amplora::testing::CompareGolden(c.golden, run.out), "") << c.golden;
    }
}

TEST_F(RestrictCommandTest, SelectionOptions) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string lines;
    };
    // Counting from 1, GAATTC starts at 1 and 13 in this 24-letter sequence, AAGCTT at 7, AGCT at
    // 8 and GACGTC at 19: the numbers in the expected lines below.
    const std::string dna = ">x\ngaattcaagcttgaattcgacgtc\n";
    const Case cases[] = {
        {"a typed site with AatII, no non-cutters",
         {"--site", "GAATTC", "--noncutters", "--all"},
         "Input  GAATTC   :   1  13\nAatII  GACGTC   :   19\n"},
        {"only enzymes cutting once (EcoRI and ApoI cut twice; AatII leaves 3' ends)",
         {"--once", "--ends", "5", "--length", "6"},
         "BsaHI  GRCGYC   :   19\nHin1I  GRCGYC   :   19\nHindIII  AAGCTT   :   7\n"},
        {"one end type, every length class",
         {"--ends", "blunt"},
         "AluI  AGCT   :   8\nZraI  GACGTC   :   19\n"},
        {"enzymes by name, case ignored, in table order, with the boxes' choice",
         {"--enzymes", "hindiii, EcoRI,ecori", "--ends", "blunt"},
         "AluI  AGCT   :   8\nEcoRI  GAATTC   :   1  13\nHindIII  AAGCTT   :   7\n"
         "ZraI  GACGTC   :   19\n"},
    };
    for (const Case& c : cases) {
        // Each case's options follow the common command, which reads dna from standard input
        // through "-".
        std::vector<std::string> args = {"restrict", "--no-info", "-"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun run = Amplora(args, dna);
        ASSERT_EQ(run.status, 0) << c.what << ": " << run.err;
        EXPECT_EQ(EnzymeLines(run.out), c.lines) << c.what;
    }
}

TEST_F(RestrictCommandTest, CircularFindsTheSiteAcrossTheOrigin) {
    // The 13-letter ring ends in "gaa" and begins with "ttc", so GAATTC exists only across the
    // origin: the linear run prints an empty enzyme list, the circular run reports the site at 11.
    const std::string ring = ">ring\nttcaaaaaaagaa\n";
    const CliRun linear = Amplora({"restrict", "--no-info", "--site", "gaattc", "-"}, ring);
    EXPECT_EQ(EnzymeLines(linear.out), "");
    const CliRun circular =
        Amplora({"restrict", "--no-info", "--site", "gaattc", "--circular", "-"}, ring);
    EXPECT_EQ(EnzymeLines(circular.out), "Input  GAATTC   :   11\n");
}

TEST_F(RestrictCommandTest, NotesAndErrors) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    // The first two rows exit 0 with a note; the rest exit 2 for a rejected option or 1 when a
    // file can't be read or written.
    const Case cases[] = {
        {"no selection", {"restrict", kSmall}, 0, "amplora: no enzyme is selected"},
        {"length without end type",
         {"restrict", "--length", "6", kSmall},
         0,
         "amplora: no enzyme is selected"},
        {"a site standing for too many",
         {"restrict", "--site", "nnnnnnnnn", "--all", kSmall},
         2,
         "amplora: --site \"nnnnnnnnn\" stands for more than 65,536 sites\n"},
        {"a site of one letter",
         {"restrict", "--site", "A", "--all", kSmall},
         2,
         "amplora: --site \"A\" needs 2 to 29 nucleotide letters\n"},
        {"a site without nucleotide letters",
         {"restrict", "--site", "ZZZ", kSmall},
         2,
         "amplora: --site \"ZZZ\" needs 2 to 29 nucleotide letters\n"},
        {"a site of 30 letters",
         {"restrict", "--site", std::string(30, 'a'), kSmall},
         2,
         "needs 2 to 29 nucleotide letters\n"},
        {"an unknown enzyme",
         {"restrict", "--enzymes", "EcoRI,EcoR1", kSmall},
         2,
         "amplora: --enzymes: unknown enzyme \"EcoR1\"; closest names: EcoRI EcoRV Eco31I\n"},
        {"length class too small", {"restrict", "--all", "--length", "3", kSmall}, 2, "--length"},
        {"length class too large", {"restrict", "--all", "--length", "9", kSmall}, 2, "--length"},
        {"length class not a number",
         {"restrict", "--all", "--length", "6x", kSmall},
         2,
         "--length"},
        {"unknown end type", {"restrict", "--ends", "5,sticky", kSmall}, 2, "--ends"},
        {"output is a folder",
         {"restrict", "--all", kSmall, "-o", dir_.string()},
         1,
         "amplora: cannot write " + dir_.string()},
        {"no sequence file",
         {"restrict", "--all", (dir_ / "missing.fa").string()},
         1,
         "cannot read"},
    };
    for (const Case& c : cases) {
        const CliRun run = Amplora(c.args);
        EXPECT_EQ(run.status, c.status) << c.what << ": " << run.err;
        EXPECT_THAT(run.err, HasSubstr(c.err)) << c.what;
        // A usage error must be exactly one line on standard error.
        if (c.status == 2) {
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.what;
        }
    }
}

TEST_F(RestrictCommandTest, WritesTheMapToAFile) {
    const std::string path = (dir_ / "map.txt").string();
    // With -o the map goes only to the file, and --crlf makes its line ends CRLF, as the checked
    // fragment shows.
    const CliRun run = Amplora({"restrict", "--no-info", "--all", "--crlf", kSmall, "-o", path});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_THAT(text.str(), HasSubstr("\r\nEcoRI  GAATTC   :   1\r\n"));
}

}  // namespace
}  // namespace amplora::cli
