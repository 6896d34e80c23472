/*
 * Runs the seq tools and the order command on small inputs given as standard input and compares
 * whole outputs. With --no-info only the records are written. Without it, a header with the user
 * name in upper case and the fixed time stamp comes first. Further tests cover CRLF output, empty
 * input, usage errors, unreadable files and an order list written to a file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/cli_run.hpp"

namespace amplora::cli {
namespace {

using amplora::testing::Amplora;
using amplora::testing::CliRun;

// The first title carries "2 5", which the fragments case reports as "from 2 - 5": positions 2 to
// 5 of acgtacgt give "cgta".
const char* const kTwoRecords = ">seq1 2 5\nacgtacgt\n>seq2\nttgca\n";

class SeqCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
        setenv("AMPLORA_USER", "tester", 1);
    }
};

TEST_F(SeqCommandTest, ToolsWriteTheirReports) {
    const struct {
        std::vector<std::string> args;
        const char* input;
        std::string expected;
    } cases[] = {
        {{"seq", "clean", "--no-info"}, kTwoRecords, ">seq1 2 5 \nacgtacgt\n>seq2 \nttgca\n"},
        {{"seq", "antisense-reverse", "--no-info", "--show-length"},
         kTwoRecords,
         ">seq1 2 5 \n 8 \nacgtacgt\n>seq2 \n 5 \ntgcaa\n"},
        {{"seq", "join", "--no-info"}, kTwoRecords, ">\nacgtacgtttgca\n"},
        {{"seq", "reverse", "--no-info", "--protein"}, ">p1\nmkw*\n", ">p1 \n*wkm\n\n"},
        {{"seq", "fragments", "-"},
         kTwoRecords,
         "Amplora TESTER\n2023-11-14 22:13:20\n\n>seq1 2 5 \n> from  2 - 5 \ncgta\n\n\n"},
        {{"seq", "antisense"},
         ">s\nacgg\n",
         "Amplora TESTER\n2023-11-14 22:13:20\n\n Antisense Sequence \n\n>s \ntgcc\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = Amplora(c.args, c.input);
        EXPECT_EQ(run.status, 0) << c.args[1] << ": " << run.err;
        EXPECT_EQ(run.out, c.expected) << c.args[1];
    }
}

TEST_F(SeqCommandTest, CrLfOnRequest) {
    const CliRun run = Amplora({"seq", "join", "--no-info", "--crlf"}, kTwoRecords);
    EXPECT_EQ(run.out, ">\r\nacgtacgtttgca\r\n");
}

TEST_F(SeqCommandTest, NoSequencesWritesNothing) {
    // order takes no tool name while seq needs one, so translate is added; empty input exits 0
    // with nothing on standard output and a note on standard error.
    for (const char* command : {"seq", "order"}) {
        std::vector<std::string> args{command};
        if (std::string(command) == "seq") args.push_back("translate");
        const CliRun run = Amplora(args, "");
        EXPECT_EQ(run.status, 0) << command;
        EXPECT_EQ(run.out, "") << command;
        EXPECT_NE(run.err, "") << command;
    }
}

TEST_F(SeqCommandTest, UsageErrors) {
    // A missing tool, an unknown tool and an unknown option each exit 2 and write no output.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"seq"}, {"seq", "shuffle"}, {"seq", "clean", "--no-such-option"}}) {
        const CliRun run = Amplora(args, kTwoRecords);
        EXPECT_EQ(run.status, 2) << args.back();
        EXPECT_EQ(run.out, "") << args.back();
    }
}

TEST_F(SeqCommandTest, UnreadableFileFails) {
    const CliRun run = Amplora({"seq", "clean", "/nonexistent/seqs.fa"}, "");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("/nonexistent/seqs.fa"), std::string::npos);
}

TEST_F(SeqCommandTest, OrderListToFile) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("amplora_order_" + std::to_string(::getpid()) + ".txt");
    // With -o nothing goes to standard output; each record becomes one comma-separated line, and
    // the test deletes the file at the end.
    const CliRun run = Amplora({"order", "-o", path.string()}, ">fwd1\nacgtt\n>rev1\nggca\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(),
              "fwd1, acgtt, DNA, RPC, 0.01 \xC2\xB5mol, Unmodified, Unmodified, Solid\n"
              "rev1, ggca, DNA, RPC, 0.01 \xC2\xB5mol, Unmodified, Unmodified, Solid\n");
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace amplora::cli
