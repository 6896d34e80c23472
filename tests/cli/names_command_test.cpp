/*
 * Tests the `names` subcommands `filter` and `repeats`, both of which can write the records kept
 * to a `--remaining` file when `--remove` is given. A fixture class gives each test a fresh
 * directory named after the process id and deletes it afterwards. The same setup sets
 * SOURCE_DATE_EPOCH and AMPLORA_USER to fixed values. Ten report runs are joined and compared with
 * one golden file. Other tests check when the remaining file is written, compare the written FASTA
 * with seqkit's reading of the same input, and check exit status and message starts for usage and
 * input errors.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/cli_run.hpp"
#include "support/external_command.hpp"
#include "support/golden.hpp"

namespace amplora::cli {
namespace {

using amplora::testing::Amplora;
using amplora::testing::CliRun;

// Reads the whole file as bytes; a missing file yields an empty string, so tests that must tell
// "empty" from "absent" also check existence.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class NamesCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The last argument 1 overwrites any value already present in the environment of the test
        // process.
        setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
        setenv("AMPLORA_USER", "tester", 1);
        // The process id keeps concurrent test processes out of each other's directory.
        dir_ =
            std::filesystem::temp_directory_path() / ("amplora_names_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
    const std::string fixture_ = std::string(AMPLORA_SOURCE_DIR) + "/tests/fixtures/names.fa";
};

// Reports and remaining box texts of one small file with repeated titles and sequences.
TEST_F(NamesCommandTest, GoldenReportsOfOneFile) {
    const std::vector<std::vector<std::string>> runs = {
        {"filter", "AB", "--no-info"},
        {"filter", "alpha|AB00", "--separator", "|", "--and", "--remove"},
        {"filter", "beta", "--protein", "--remove", "--no-info"},
        {"repeats", "--by-name", "--no-info"},
        {"repeats", "--by-name", "--remove", "--no-info"},
        {"repeats", "--by-sequence", "--no-info"},
        {"repeats", "--by-sequence", "--remove", "--no-info"},
        {"repeats", "--by-sequence", "--protein", "--remove", "--no-info"},
        {"repeats", "--by-name", "--by-sequence", "--remove", "--no-info"},
        {"repeats", "--no-info", "--remove"},
    };
    std::string all;
    for (const auto& run : runs) {
        std::vector<std::string> args = {"names"};
        args.insert(args.end(), run.begin(), run.end());
        // Only runs that remove records get a `--remaining` path, and it is inserted before the
        // fixture so the sequence file stays the last argument.
        const bool remove = std::find(run.begin(), run.end(), "--remove") != run.end();
        const std::filesystem::path remaining = dir_ / "remaining.txt";
        // Deleting the previous run's file first means ReadFile cannot pick up stale records from
        // an earlier run.
        std::filesystem::remove(remaining);
        if (remove) args.insert(args.end(), {"--remaining", remaining.string()});
        args.push_back(fixture_);
        const CliRun r = Amplora(args);
        std::string title;
        for (const auto& a : run) title += " " + a;
        ASSERT_EQ(r.status, 0) << title << ": " << r.err;
        // Each run's output goes under a "== names <arguments>" header and any remaining text
        // under "-- remaining", so one golden file holds all ten runs in order.
        all += "== names" + title + "\n" + r.out;
        if (remove) all += "-- remaining\n" + ReadFile(remaining) + "\n";
    }
    EXPECT_EQ(amplora::testing::CompareGolden("names_filters.txt", all), "");
}

TEST_F(NamesCommandTest, RemainingIsWrittenEvenWhenNothingIsFoundOrLeft) {
    const std::filesystem::path remaining = dir_ / "left.txt";
    // When nothing matches, the output is empty and the remaining file still holds the whole
    // input.
    CliRun none = Amplora(
        {"names", "filter", "zzz", "--remove", "--remaining", remaining.string(), "--no-info", "-"},
        ">a\nacgt\n");
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(ReadFile(remaining), ">a\nacgt\n");
    // When every record matches, the one record is printed with a space after its title, and the
    // remaining file exists but is empty.
    CliRun all = Amplora(
        {"names", "filter", "a", "--remove", "--remaining", remaining.string(), "--no-info", "-"},
        ">a\nacgt\n");
    EXPECT_EQ(all.out, ">a \nacgt\n");
    EXPECT_TRUE(std::filesystem::exists(remaining));
    EXPECT_EQ(ReadFile(remaining), "");
}

// The remaining records are a FASTA file that seqkit reads back with every title byte for byte
// and every letter as the input had it: case kept, protein and RNA letters not reduced.
TEST_F(NamesCommandTest, RemainingRecordsRoundTripThroughSeqkit) {
    if (amplora::testing::RunCommand("seqkit version").status != 0) {
        GTEST_SKIP() << "seqkit is not installed";
    }
    const std::string input = std::string(AMPLORA_SOURCE_DIR) + "/tests/fixtures/names_as_read.fa";
    const std::filesystem::path remaining = dir_ / "as_read.fa";
    const CliRun r = Amplora({"names", "repeats", "--by-name", "--remove", "--remaining",
                              remaining.string(), "--no-info", input});
    ASSERT_EQ(r.status, 0) << r.err;
    // The third record repeats the first one's title and is removed.
    const std::string expected =
        amplora::testing::CommandText("seqkit seq -w 0 " + input + " | sed -n '1,4p;7,8p'");
    const std::string written = ReadFile(remaining);
    EXPECT_EQ(written.front(), '>');
    EXPECT_EQ(amplora::testing::CommandText("seqkit seq -w 0 " + remaining.string()), expected);
    // Fields 4 and 5 of `seqkit stats -T` are num_seqs and sum_len: 3 records totalling 303
    // letters.
    EXPECT_EQ(
        amplora::testing::CommandText("seqkit stats -T " + remaining.string() + " | cut -f 4,5"),
        "num_seqs\tsum_len\n3\t303\n");
}

TEST_F(NamesCommandTest, UsageAndInputErrors) {
    const std::string remaining = (dir_ / "r.txt").string();
    const struct {
        std::vector<std::string> args;
        int status;
        const char* err;  // start of the message
    } cases[] = {
        {{"names", "filter", "a", "--remaining", remaining, "-"}, 2, "amplora: --remaining needs"},
        {{"names", "repeats", "--by-name", "--separator", "x", "-"}, 2, ""},
        {{"names", "filter"}, 2, ""},
        {{"names", "repeats", "--by-name", (dir_ / "missing.fa").string()}, 1, "amplora: cannot"},
        {{"names", "repeats", "--by-name", "--remove", "--remaining", dir_.string(), "-"},
         1,
         "amplora: cannot write"},
    };
    for (const auto& c : cases) {
        const CliRun r = Amplora(c.args, ">a\nacgt\n");
        EXPECT_EQ(r.status, c.status) << c.args.back();
        // `rfind(prefix, 0) == 0` tests that the message starts with the prefix; an empty prefix
        // always matches, so those cases check only the status.
        EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << r.err;
    }
}

// An empty search text succeeds but leaves the remaining file uncreated, unlike a text that
// matches nothing.
TEST_F(NamesCommandTest, EmptySearchTextWritesNothing) {
    const std::filesystem::path remaining = dir_ / "none.txt";
    CliRun r = Amplora({"names", "filter", "", "--remove", "--remaining", remaining.string(), "-"},
                       ">a\nac\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(std::filesystem::exists(remaining));
}

}  // namespace
}  // namespace amplora::cli
