/*
 * Tests the settings and tags subcommands against the settings library. show prints the settings
 * file text, save writes a file that later commands read back, and defaults writes the text
 * SaveOptionsText gives for DataLoad(). Unreadable or unwritable paths and missing arguments fail
 * with fixed messages and codes. Expected text comes from the library calls, so these checks
 * follow the library rather than a stored copy.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/line_ends.hpp"
#include "settings/settings_file.hpp"
#include "support/cli_run.hpp"

namespace amplora::cli {
namespace {

namespace fs = std::filesystem;

using amplora::testing::Amplora;
using amplora::testing::CliRun;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class SettingsCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        // One folder per test process: ctest runs the tests of this fixture side by side.
        dir_ = fs::temp_directory_path() / ("amplora-settings-cli-" + std::to_string(getpid()));
        // Clearing first drops anything left in the folder by an earlier process with the same id.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(SettingsCommand, ShowPrintsTheFileTextWithLineFeeds) {
    CliRun run = Amplora({"settings", "show", "--defaults"});
    EXPECT_EQ(run.status, 0);
    // This reference is compared as-is with --crlf; without it, show prints the same text with
    // line feeds.
    std::string expected = settings::SaveOptionsText(settings::DataLoad());
    EXPECT_EQ(run.out, base::ToOutputLineEnds(expected, false));
    EXPECT_EQ(Amplora({"settings", "show", "--defaults", "--crlf"}).out, expected);
}

TEST_F(SettingsCommand, SavedFileIsReadBackByEveryCommand) {
    std::string text = settings::SaveOptionsText(settings::DataLoad());
    // With synchronising on, a right-side value also goes to the left side.
    text.replace(text.find("Rminprimerlen = 20"), 18, "Rminprimerlen = 17");
    text.replace(text.find("PrimerConcentration(nM) = 200"), 29, "PrimerConcentration(nM) = 300");
    const fs::path edited = dir_ / "edited.ini";
    std::ofstream(edited, std::ios::binary) << text;

    const fs::path saved = dir_ / "saved.ini";
    ASSERT_EQ(Amplora({"settings", "save", saved.string(), "--settings", edited.string()}).status,
              0);
    const std::string file = ReadFile(saved);
    // The saved file uses CRLF, and the left minimum length is 17 because synchronising copied it
    // from the right side.
    EXPECT_NE(file.find("Lminprimerlen = 17\r\nLmaxprimerlen"), std::string::npos);
    EXPECT_NE(file.find("Rminprimerlen = 17\r\n"), std::string::npos);
    EXPECT_NE(file.find("PrimerConcentration(nM) = 300\r\n"), std::string::npos);

    CliRun tags = Amplora({"tags", "current", "--settings", saved.string()});
    EXPECT_EQ(tags.status, 0);
    // rfind from position 0 returns 0 only when the output starts with these tags, so this checks
    // a prefix.
    EXPECT_EQ(tags.out.rfind(" -mnpl=17 -mxpl=23 -np=30", 0), 0u) << tags.out;
}

TEST_F(SettingsCommand, DefaultsAreWrittenWhereAsked) {
    const fs::path target = dir_ / "defaults.ini";
    EXPECT_EQ(Amplora({"settings", "defaults", target.string(), "-q"}).status, 0);
    EXPECT_EQ(ReadFile(target), settings::SaveOptionsText(settings::DataLoad()));
}

TEST_F(SettingsCommand, UnreadableSettingsFileIsAnError) {
    // A missing file, a directory and a device that isn't a regular file each exit 1 with no
    // output and the exact reason.
    for (const auto& [path, reason] :
         {std::pair{(dir_ / "missing.ini").string(), "No such file or directory"},
          std::pair{dir_.string(), "Is a directory"},
          std::pair{std::string("/dev/zero"), "Not a regular file"}}) {
        CliRun run = Amplora({"tags", "current", "--settings", path});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "amplora: cannot read " + path + ": " + reason + "\n");
        EXPECT_TRUE(run.out.empty());
    }
    const fs::path plainFile = dir_ / "plain";
    std::ofstream(plainFile) << "x";
    // Saving below a regular file can't create the path and exits 1.
    CliRun save = Amplora({"settings", "save", (plainFile / "ampl.ini").string(), "--defaults"});
    EXPECT_EQ(save.status, 1);
    EXPECT_EQ(save.err.rfind("amplora: cannot write ", 0), 0u);
    // A missing argument is a usage error, status 2.
    EXPECT_EQ(Amplora({"settings", "load"}).status, 2);
    EXPECT_EQ(Amplora({"tags"}).status, 2);
}

TEST_F(SettingsCommand, TagHelp) {
    CliRun run = Amplora({"tags", "help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')),
              "   /?                  (Optional) Load current options of PCR primers design");
    // Help output uses line feeds only.
    EXPECT_EQ(run.out.find('\r'), std::string::npos);
}

}  // namespace
}  // namespace amplora::cli
