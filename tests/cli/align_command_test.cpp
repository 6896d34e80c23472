/*
 * Runs the align command in-process and checks its reports against golden files, shows the report
 * does not depend on the thread count, and exercises the uppercase output, collecting a saved
 * report into a workbook, and option errors. The query and list inputs are fixture FASTA files
 * from the source tree; each test gets its own temporary folder for the files it writes. Exit
 * status 0 means success, with corrected options reported on stderr; 2 marks a usage error and 1 a
 * file that cannot be read or written.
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

#include "support/cli_run.hpp"
#include "support/golden.hpp"
#include "support/xlsx_reader.hpp"

namespace amplora::cli {
namespace {

using ::testing::HasSubstr;

using testing::Amplora;
using testing::CliRun;

// The list searched; each test passes it as the last argument, after the options.
const std::string kList = AMPLORA_SOURCE_DIR "/tests/fixtures/align_list.fa";
const std::string kQueries = AMPLORA_SOURCE_DIR "/tests/fixtures/align_queries.fa";
const std::string kExact40 = AMPLORA_SOURCE_DIR "/tests/fixtures/align_exact40.fa";
// All four orientation names joined by commas, the form --orient takes.
const std::string kAllOrientations = "direct,antisense,reverse,antisense-reverse";

class AlignCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps separate test runs out of each other's folders.
        dir_ = std::filesystem::temp_directory_path() /
               ("amplora_align_cli_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    std::filesystem::path dir_;
};

TEST_F(AlignCommandTest, GoldenReports) {
    const struct {
        const char* golden;
        std::vector<std::string> args;
    } cases[] = {
        {"align_four_orientations.txt",
         {"align", "--show-parameters", "--query", kQueries, "--orient", kAllOrientations,
          "--extract", kList}},
        {"align_no_alignment.txt",
         {"align", "--query", kQueries, "--orient", kAllOrientations, "--no-alignment", kList}},
        {"align_two_widths.txt",
         {"align", "--query", kExact40, "--orient", "direct", "--width", "20", kList}},
    };
    // CompareGolden returns an empty string when the output matches the named golden file, and a
    // description of the difference otherwise.
    for (const auto& c : cases) {
        const CliRun run = Amplora(c.args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(amplora::testing::CompareGolden(c.golden, run.out), "");
    }
}

TEST_F(AlignCommandTest, ReportDoesNotDependOnThreads) {
    // The argument list ends at "--threads"; each run below appends its thread count and then the
    // list.
    std::vector<std::string> args = {"align",    "--query",        kQueries,
                                     "--orient", kAllOrientations, "--threads"};
    const CliRun one = Amplora([&] {
        auto a = args;
        a.insert(a.end(), {"1", kList});
        return a;
    }());
    const CliRun two = Amplora([&] {
        auto a = args;
        a.insert(a.end(), {"2", kList});
        return a;
    }());
    ASSERT_EQ(one.status, 0) << one.err;
    // Only the first run's status is asserted; identical output then stands for the second.
    EXPECT_EQ(one.out, two.out);
}

TEST_F(AlignCommandTest, UppercaseShowsTheAlignedStretches) {
    const std::string upper = Path("upper.txt");
    // --uppercase names a file of the list records in which only the aligned stretches are printed
    // in capitals.
    const CliRun run =
        Amplora({"align", "--query", kExact40, "--uppercase", upper, "--orient", "direct", kList});
    ASSERT_EQ(run.status, 0) << run.err;
    std::ifstream file(upper);
    std::stringstream text;
    text << file.rdbuf();
    // The title line stays as in the fixture, in lower case and with its trailing space, so it
    // adds no capitals to the count.
    EXPECT_THAT(text.str(), HasSubstr(">phage_c part three \n"));
    std::string capitals;
    for (char c : text.str()) {
        if (c >= 'A' && c <= 'Z') capitals.push_back(c);
    }
    // The query in the exact-40 fixture aligns over 40 bases, so exactly 40 capitals appear in the
    // whole file.
    EXPECT_EQ(capitals.size(), 40u);
}

TEST_F(AlignCommandTest, CollectsASavedReportIntoASheet) {
    const std::string saved = Path("saved.txt");
    const std::string xlsx = Path("collected.xlsx");
    const CliRun search =
        Amplora({"align", "--query", kQueries, "-o", saved, "--orient", kAllOrientations, kList});
    ASSERT_EQ(search.status, 0) << search.err;
    const CliRun run = Amplora({"align", "--collect", saved, "--xlsx", xlsx, kList});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(amplora::testing::CompareGolden("align_collected.txt", run.out), "");
    // ReadXlsx dumps the workbook as text, one "sheet|name" line per sheet and one
    // "cell|ref|value|..." line per cell, and returns a status of 0 on success.
    const auto dump = amplora::testing::ReadXlsx(xlsx);
    ASSERT_EQ(dump.status, 0) << dump.text;
    EXPECT_THAT(dump.text, HasSubstr("sheet|BLAST"));
    // Row 2 of the BLAST sheet starts with the first list sequence that has a match, its name in
    // column A and more data in column B.
    EXPECT_THAT(dump.text, HasSubstr("cell|A2|'phage_b'|"));
    EXPECT_THAT(dump.text, HasSubstr("cell|B2|"));
}

TEST_F(AlignCommandTest, OptionsAndFailures) {
    const struct {
        std::vector<std::string> args;
        int status;
        const char* message;
    } cases[] = {
        {{"align", "--query", kQueries, "--similarity", "15", kList},
         0,
         "--similarity runs with 80"},
        {{"align", "--query", kQueries, "--width", "7", kList}, 0, "--width runs with 500"},
        {{"align", "--query", kQueries, "--word", "2.5e0", kList}, 2, "--word"},
        {{"align", "--query", kQueries, "--word", "12abc", kList}, 2, "--word"},
        {{"align", "--query", kQueries, "--similarity", "nan", kList}, 2, ""},
        {{"align", "--query", kQueries, "--orient", "sideways", kList}, 2, ""},
        {{"align", kList}, 2, "--query"},
        {{"align", "--query", "/nonexistent/q.fa", kList}, 1, "/nonexistent/q.fa"},
        {{"align", "--query", AMPLORA_SOURCE_DIR "/tests", kList}, 1, "tests"},
        {{"align", "--query", kQueries, "-o", "/nonexistent/dir/r.txt", kList},
         1,
         "/nonexistent/dir/r.txt"},
    };
    for (const auto& c : cases) {
        const CliRun run = Amplora(c.args);
        EXPECT_EQ(run.status, c.status) << c.args[4] << ": " << run.err;
        EXPECT_THAT(run.err, HasSubstr(c.message));
    }
}

}  // namespace
}  // namespace amplora::cli
