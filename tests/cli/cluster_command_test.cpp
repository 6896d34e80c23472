/*
 * Runs the cluster and similarity commands in-process: golden reports for a sequence list, for a
 * single sequence and for a gapped alignment file, a check that the report is the same with one or
 * two threads, and option and file failures. Out-of-range numbers are replaced and reported with
 * status 0, unparsable ones give 2, and unreadable or unwritable paths give 1.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "support/cli_run.hpp"
#include "support/golden.hpp"

namespace amplora::cli {
namespace {

using ::testing::HasSubstr;

using testing::Amplora;
using testing::CliRun;

const std::string kList = AMPLORA_SOURCE_DIR "/tests/fixtures/cluster_list.fa";
const std::string kOne = AMPLORA_SOURCE_DIR "/tests/fixtures/cluster_one.fa";
// A gapped alignment file used as input to the similarity command.
const std::string kGaps = AMPLORA_SOURCE_DIR "/tests/fixtures/similarity_gaps.msf";

TEST(ClusterCommand, GoldenReports) {
    const struct {
        const char* golden;
        std::vector<std::string> args;
    } cases[] = {
        {"cluster_list.txt", {"cluster", kList}},
        {"cluster_one_sequence.txt", {"cluster", "--show-sequences", kOne}},
        {"similarity_gaps.txt", {"similarity", kGaps}},
    };
    for (const auto& c : cases) {
        const CliRun run = Amplora(c.args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(amplora::testing::CompareGolden(c.golden, run.out), "");
    }
}

TEST(ClusterCommand, ReportDoesNotDependOnThreads) {
    // --word 4 is applied to both runs, so the thread count is the only difference between them.
    const CliRun one = Amplora({"cluster", "--threads", "1", "--word", "4", kList});
    const CliRun two = Amplora({"cluster", "--threads", "2", "--word", "4", kList});
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(one.out, two.out);
}

TEST(ClusterCommand, OptionsAndFailures) {
    const struct {
        std::vector<std::string> args;
        int status;
        const char* message;
    } cases[] = {
        {{"cluster", "--word", "0", kList}, 0, "--word runs with 10"},
        {{"cluster", "--gap", "0", kList}, 0, "--gap runs with 20"},
        {{"cluster", "--filter", "3", kList}, 0, "--filter runs with 6"},
        {{"cluster", "--min-length", "4", kList}, 0, "--min-length runs with 16"},
        {{"cluster", "--word", "five", kList}, 2, "--word"},
        {{"cluster", "/nonexistent/list.fa"}, 1, "/nonexistent/list.fa"},
        {{"similarity", kOne}, 0, "at least two sequences"},
        {{"similarity", "-o", "/nonexistent/dir/s.txt", kList}, 1, "/nonexistent/dir/s.txt"},
    };
    for (const auto& c : cases) {
        const CliRun run = Amplora(c.args);
        EXPECT_EQ(run.status, c.status) << c.args[2] << ": " << run.err;
        EXPECT_THAT(run.err, HasSubstr(c.message));
    }
}

}  // namespace
}  // namespace amplora::cli
