#include "base/work_files.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace amplora::base {
namespace {

namespace fs = std::filesystem;

class WorkFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("amplora_work_files_" + std::to_string(getpid()));
        fs::create_directories(root_ / "writable");
        std::ofstream(root_ / "plain-file") << "not a directory";
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST_F(WorkFilesTest, FirstWritableDirectoryWins) {
    // A plain file stands for an unwritable place: not even root can create files below it.
    const WorkFiles files = ChooseWorkFiles({root_ / "plain-file", root_ / "writable"});
    EXPECT_EQ(files.text, root_ / "writable" / "result.txt");
    EXPECT_EQ(files.picture, root_ / "writable" / "result.png");
    EXPECT_EQ(files.help, root_ / "writable" / "Help.txt");
    EXPECT_EQ(files.xml, root_ / "writable" / "resul.xml");
}

TEST_F(WorkFilesTest, MissingDirectoryIsPassedOverAndExistingReportKept) {
    std::ofstream(root_ / "writable" / "result.txt") << "earlier report";
    const WorkFiles files = ChooseWorkFiles({root_ / "missing", root_ / "writable"});
    EXPECT_EQ(files.text, root_ / "writable" / "result.txt");
    std::ifstream in(files.text);
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, "earlier report");
    EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "writable"), fs::directory_iterator()),
              1);  // the probe file is gone
}

TEST_F(WorkFilesTest, NoWritableDirectoryKeepsTheFirst) {
    EXPECT_EQ(ChooseWorkFiles({root_ / "missing"}).text, root_ / "missing" / "result.txt");
}

}  // namespace
}  // namespace amplora::base
