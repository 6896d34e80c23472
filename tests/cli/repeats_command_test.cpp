/*
 * Exercises the repeats subcommand by calling RunCli directly with an empty standard input and
 * collecting status and both output streams in a local CliRun. Tests compare text and XML against
 * golden files and parse XML and SVG output with Python snippets. They also check default
 * parameters, identical output for one and two threads, database loading, corrected values and
 * usage errors. The fixture sets a fixed time and user and a per-process temporary folder that
 * TearDown deletes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/run_cli.hpp"
#include "support/external_reader.hpp"
#include "support/golden.hpp"

namespace amplora::cli {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

// Standard input is an empty stream, so these tests read sequences only from files named in args.
CliRun Amplora(const std::vector<std::string>& args) {
    std::istringstream in;
    std::ostringstream out, err;
    const int status = RunCli(args, in, out, err);
    return {status, out.str(), err.str()};
}

// Binary mode keeps line ends exactly as written, so the golden comparison sees every CR byte.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

const std::string kFixture = AMPLORA_SOURCE_DIR "/tests/fixtures/repeats_small.fa";

class RepeatsCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
        setenv("AMPLORA_USER", "tester", 1);
        dir_ = std::filesystem::temp_directory_path() /
               ("amplora_repeats_cli_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

// Every block kind, every simple class and a low-complexity stretch, in text and XML.
TEST_F(RepeatsCommandTest, EveryKindOfRepeatMatchesGolden) {
    const std::string xml = (dir_ / "repeats.xml").string();
    const CliRun run =
        Amplora({"repeats", kFixture, "--orient", "direct,antisense,antisense-reverse,reverse",
                 "--simple-classes", "1,2,3,4", "--xml", xml, "--width", "60"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(amplora::testing::CompareGolden("repeats_small.txt", run.out), "");
    EXPECT_EQ(amplora::testing::CompareGolden("repeats_small.xml", ReadFile(xml)), "");
    // The snippet prints the root tag and the counts of sequences-list, title and repeat children;
    // the check pins the tag and the first two counts, 4 and 8, and leaves the repeat count free.
    const auto parsed = amplora::testing::RunPython(R"(
import sys
import xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
print(root.tag, len(root.findall('sequences-list')), len(root.findall('title')),
      len(root.findall('repeat')))
)",
                                                    xml);
    ASSERT_EQ(parsed.status, 0) << parsed.text;
    EXPECT_THAT(parsed.text, HasSubstr("repeats 4 8 "));
}

TEST_F(RepeatsCommandTest, DefaultsAreThisWindows) {
    // With no options the header shows 7, 15, 50, 10 and 75; direct and antisense-reverse blocks
    // run but reverse does not, and three-base simple repeats are listed while one-base ones are
    // not.
    const CliRun run = Amplora({"repeats", kFixture});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("Initial Searching Word Size (bp)= 7 \n"
                                   "Filter Minimal String Length (bp)= 15 \n"
                                   "Minimal Alignment String Length (bp)= 50 \n"
                                   "Maximal Gap Size Between Strings (bp)= 10 \n"
                                   "Minimal Local Similarity (%)= 75 \n"));
    EXPECT_THAT(run.out, HasSubstr("Direct - Direct Repeats"));
    EXPECT_THAT(run.out, HasSubstr("Direct - AntiSense Reverse Repeats"));
    EXPECT_THAT(run.out, Not(HasSubstr("Direct - Reverse Repeats")));
    EXPECT_THAT(run.out, Not(HasSubstr("(one-bases)")));
    EXPECT_THAT(run.out, HasSubstr("Simple Reapeats (three-bases):"));
    EXPECT_THAT(run.out, HasSubstr("Advanced Simple Reapeats :"));
}

TEST_F(RepeatsCommandTest, EmptyOrientationRunsNoAlignmentBlock) {
    // An empty --orient list turns off every alignment block, so neither its parameter header nor
    // any line ending in "Repeats" appears, while simple repeats such as (ca)11 are still
    // reported.
    const CliRun run = Amplora({"repeats", kFixture, "--orient", "", "--no-advanced"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, Not(HasSubstr("Initial Searching Word Size")));
    EXPECT_THAT(run.out, Not(HasSubstr("Repeats\n")));
    EXPECT_THAT(run.out, Not(HasSubstr("Advanced")));
    EXPECT_THAT(run.out, HasSubstr("(ca)11"));
}

TEST_F(RepeatsCommandTest, ThreadsGiveTheSameReport) {
    const std::vector<std::string> args = {"repeats", kFixture, "--orient",
                                           "direct,antisense,antisense-reverse,reverse"};
    // Each run copies the shared args and appends its own thread count.
    auto with = [&](const char* threads) {
        std::vector<std::string> a = args;
        a.insert(a.end(), {"--threads", threads});
        return Amplora(a);
    };
    const CliRun one = with("1");
    const CliRun two = with("2");
    ASSERT_EQ(one.status, 0);
    EXPECT_EQ(one.out, two.out);
}

TEST_F(RepeatsCommandTest, PictureIsSvgOfTheLastSequence) {
    const std::string svg = (dir_ / "overview.svg").string();
    const CliRun run = Amplora({"repeats", kFixture, "--picture", svg});
    ASSERT_EQ(run.status, 0) << run.err;
    // The script checks that every line endpoint lies within 0..12000 horizontally and 0..2400
    // vertically, then prints the first two text labels.
    const auto parsed = amplora::testing::RunPython(R"(
import sys
import xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
ns = '{http://www.w3.org/2000/svg}'
w, h = 12000, 2400
inside = all(0 <= float(l.get(a)) <= (w if a[0] == 'x' else h)
             for l in root.iter(ns + 'line') for a in ('x1', 'x2', 'y1', 'y2'))
print(inside, [t.text for t in root.iter(ns + 'text')][:2])
)",
                                                    svg);
    ASSERT_EQ(parsed.status, 0) << parsed.text;
    // The last record ("short", 10 letters) is what the picture shows.
    EXPECT_EQ(parsed.text, "True ['1', '1']\n");
}

TEST_F(RepeatsCommandTest, DatabaseIsNamedInTheReport) {
    const std::string db = (dir_ / "db.fa").string();
    // The database mixes CRLF and bare CR line ends; both must split it into the two reads named
    // Alu and L1.
    std::ofstream(db, std::ios::binary) << ">Alu\r\nACGTACGT\r\n>L1\rggcc\r";
    const CliRun run = Amplora({"repeats", kFixture, "--orient", "", "--database", db});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("\nDatabase: DataBase Size: 29 bases 2 reads\n\n"));
    // A missing database file and a directory both exit 1; for the directory the message ends with
    // the system's reason text.
    const CliRun missing =
        Amplora({"repeats", kFixture, "--database", (dir_ / "missing.fa").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_THAT(missing.err, HasSubstr("missing.fa"));
    const CliRun folder = Amplora({"repeats", kFixture, "--database", dir_.string()});
    EXPECT_EQ(folder.status, 1);
    EXPECT_EQ(folder.err, "amplora: cannot read " + dir_.string() + ": Is a directory\n");
}

TEST_F(RepeatsCommandTest, CorrectedValuesAreNoted) {
    // Three out-of-range values give three notes, each naming the given and the used value, and
    // the header then shows the corrected word size 2.
    const CliRun run = Amplora({"repeats", kFixture, "--similarity", "3", "--word", "0",
                                "--min-length", "12", "--no-simple"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err,
              "amplora: word size 0 corrected to 2\n"
              "amplora: similarity 3 corrected to 80\n"
              "amplora: minimal alignment length 12 corrected to 16\n");
    EXPECT_THAT(run.out, HasSubstr("Initial Searching Word Size (bp)= 2 \n"));
    EXPECT_THAT(run.out, HasSubstr("Minimal Local Similarity (%)= 75 \n"));
}

TEST_F(RepeatsCommandTest, UsageAndOutputErrors) {
    EXPECT_EQ(Amplora({"repeats", kFixture, "--orient", "sideways"}).status, 2);
    EXPECT_EQ(Amplora({"repeats", kFixture, "--simple-classes", "5"}).status, 2);
    // Every similarity text here exits 2 except 2.55e1, which is accepted; none of the five may
    // print a correction note.
    for (const char* bad : {"7x", "nan", "inf", "1e999", "2.55e1"}) {
        const CliRun run = Amplora({"repeats", kFixture, "--word", "7", "--similarity", bad});
        EXPECT_EQ(run.status, bad == std::string("2.55e1") ? 0 : 2) << bad;
        EXPECT_EQ(run.err.find("corrected"), std::string::npos) << bad << run.err;
    }
    // A fractional word size is rejected as a usage error.
    EXPECT_EQ(Amplora({"repeats", kFixture, "--word", "7.5"}).status, 2);
    // A directory as the -o target exits 1 and names the path.
    const CliRun run = Amplora({"repeats", kFixture, "-o", dir_.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr(dir_.string()));
}

}  // namespace
}  // namespace amplora::cli
