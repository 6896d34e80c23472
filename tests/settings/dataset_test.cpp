/*
 * Runs DataSetTest cases that load a three-record FASTA file through ChooseDataSet. They check the
 * joined sequence, the record list and the label DataSetLabel builds, both with and without
 * SetSynchron. They also check what a blank or absent path leaves behind.
 */
#include "settings/dataset.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace amplora::settings {
namespace {

class DataSetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // One folder per test process: ctest runs the tests of this fixture side by side.
        dir_ = std::filesystem::temp_directory_path() /
               ("amplora-dataset-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        path_ = dir_ / "amplora-dataset-test.fa";
        // The records mix upper and lower case, a CRLF ending, a dash and x letters. Only the base
        // letters survive, in lower case: 6 + 3 + 3 bases give the 12bp in the labels.
        std::ofstream(path_, std::ios::binary) << ">One\nACGTAC\n>two\nggn-xx\r\n>three\nTTT\n";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
    std::filesystem::path path_;
};

TEST_F(DataSetTest, WithoutSynchronisingTheDatasetIsOneSequence) {
    Settings s = DataLoad();
    ASSERT_TRUE(ChooseDataSet(s, path_.string()));
    EXPECT_EQ(s.dataSet.Count(), 3);
    EXPECT_EQ(s.TagSeq, "acgtacggnttt");
    EXPECT_EQ(DataSetLabel(s), "(1:12bp): amplora-dataset-test.fa");
}

TEST_F(DataSetTest, SynchronisingKeepsTheRecords) {
    Settings s = DataLoad();
    ASSERT_TRUE(ChooseDataSet(s, path_.string()));
    ASSERT_TRUE(SetSynchron(s, true));
    EXPECT_EQ(DataSetLabel(s), "(3:12bp): amplora-dataset-test.fa");
    EXPECT_NE(s.TagSeq.find(">one"), std::string::npos);
    // Records are counted from 1 here, so index 2 is the second record, whose "ggn-xx" keeps only
    // "ggn".
    EXPECT_EQ(s.dataSet[2].Dna, "ggn");
}

TEST_F(DataSetTest, EmptyChoiceOrMissingFileClearsTheDataset) {
    Settings s = DataLoad();
    ASSERT_TRUE(ChooseDataSet(s, path_.string()));
    EXPECT_TRUE(ChooseDataSet(s, ""));
    EXPECT_TRUE(s.TagSeq.empty());
    EXPECT_EQ(DataSetLabel(s), "");
    EXPECT_FALSE(ChooseDataSet(s, (path_.string() + ".missing")));
    EXPECT_EQ(s.dataSet.Count(), 0);
}

}  // namespace
}  // namespace amplora::settings
