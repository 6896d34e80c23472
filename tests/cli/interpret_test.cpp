/*
 * Checks the tab-separated report of `interpret`, which is two panel lines, a format line, a
 * record count and then one row per record holding index, title and two counts. Standard input,
 * named files and the built-in example are covered. `--crlf` changes line ends, `--load-to-memory`
 * and `--protein` change the panels, and the table is capped at 100000 rows. Failures are checked
 * for their exit status, their exact standard-error text and an empty standard output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/cli_run.hpp"

namespace amplora::cli {
namespace {

using amplora::testing::Amplora;
using amplora::testing::CliRun;

std::string Fixture(const std::string& name) {
    return std::string(AMPLORA_SOURCE_DIR) + "/tests/fixtures/input/" + name;
}

// The panel2 numbers derive from the base counts: A+T+C+G = 420+391+340+265 = 1416, the record
// length; R = A+G = 685, Y = T+C = 731, R/Y = 685/731 = 0.937, and CG% = (340+265)/1416 = 42.7.
TEST(InterpretCommand, ExampleOutput) {
    CliRun r = Amplora({"interpret", "--example"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "panel1\t1 : 1416bp\n"
              "panel2\tA=420 T=391 C=340 G=265 N=0 R=685 Y=731 R/Y=0.937 CG%=42.7\n"
              "format\t1\n"
              "records\t1\n"
              "1\tseq1 -op=false -ccm=wss<\t1416\t1416\n");
    EXPECT_EQ(r.err, "");
}

// The tab inside the stdin title comes out as a space in row 3, which keeps the table at four
// fields. The totals check as A=C=G=T=3 over 12 bp, giving R/Y = 6/6 and CG% = 6/12 = 50.0.
// `--crlf` ends every line, the last included, with CR LF.
TEST(InterpretCommand, FilesAndStdinAreJoinedAsOneBox) {
    // The stdin text has no final line break: the next file still starts on its own line.
    CliRun r = Amplora({"interpret", Fixture("three.fa"), "-", "--crlf"}, ">x\tname\nttaa");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "panel1\t3 : 12bp\r\n"
              "panel2\tA=3 T=3 C=3 G=3 N=0 R=6 Y=6 R/Y=1.00 CG%=50.0\r\n"
              "format\t1\r\n"
              "records\t3\r\n"
              "1\ta\t4\t4\r\n"
              "2\t2\t4\t4\r\n"
              "3\tx name\t4\t4\r\n");
}

// In memory mode the blank inside "AC GT" is counted in the length of 5, and the format field is
// "-". In protein mode the three letters "mk*" are reported as 3 aa, and the DNA side as 3 × 3 = 9
// bp.
TEST(InterpretCommand, LoadToMemoryAndProtein) {
    CliRun mem = Amplora({"interpret", "--load-to-memory"}, ">a b\nAC GT\n");
    EXPECT_EQ(mem.out,
              "panel1\t1 : 5bp\n"
              "panel2\tPress F12 for activation or deactivation interpretation loading sequence\n"
              "format\t-\n"
              "records\t1\n"
              "1\ta b\t5\t0\n");
    CliRun protein = Amplora({"interpret", "--protein", "-"}, ">p\nmk*\n");
    EXPECT_EQ(protein.out,
              "panel1\tProtein\n"
              "panel2\t1 : 3aa   351 D : DNA: 9bp\n"
              "format\t1\n"
              "records\t1\n"
              "1\tp\t9\t3\n");
}

// 100002 records go in and only 100000 are listed; the 2 left over produce a note on standard
// error while the status stays 0.
TEST(InterpretCommand, RecordsPastTheTableAreLeftOutWithANote) {
    std::string text;
    for (int i = 0; i < 100002; ++i) text += ">s\nacgt\n";
    CliRun r = Amplora({"interpret"}, text);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("records\t100000\n"), std::string::npos);
    EXPECT_EQ(r.err, "amplora: 2 sequences left out: the sequence table holds at most 100000\n");
}

TEST(InterpretCommand, Failures) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    const std::vector<Case> cases = {
        {{"interpret", "/nonexistent/x.fa"},
         1,
         "amplora: cannot read /nonexistent/x.fa: No such file or directory\n"},
        {{"interpret", "--load-to-memory", "/nonexistent/x.fa"},
         1,
         "amplora: cannot read /nonexistent/x.fa: No such file or directory\n"},
        {{"interpret", "--example", "x.fa"}, 2, "amplora: --example takes no sequence file\n"},
    };
    for (const Case& c : cases) {
        CliRun r = Amplora(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.back();
        EXPECT_EQ(r.err, c.err) << c.args.back();
        EXPECT_EQ(r.out, "") << c.args.back();
    }
    // `names` with no subcommand is a usage error.
    EXPECT_EQ(Amplora({"names"}).status, 2);
}

TEST(NamesShowCommand, ListsNamesOrNothing) {
    CliRun r = Amplora({"names", "show", Fixture("interleaved.meg")});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "alpha\nbeta\n");
    // Text holding no records is not an error: `names show` exits 0 and prints nothing.
    CliRun empty = Amplora({"names", "show"}, "1234\n");
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, "");
}

}  // namespace
}  // namespace amplora::cli
