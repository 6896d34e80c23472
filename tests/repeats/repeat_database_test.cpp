/*
 * Tests building the repeat database from FASTA-like text. Headers and letters are lower-cased,
 * and each header becomes " >name <= " before its sequence lines, which are joined without line
 * ends. Blank lines and surrounding spaces are dropped, and LF, CRLF and bare CR ends are all
 * accepted. LoadBD fills the database from a file and leaves it unchanged when the file can't be
 * read.
 */
#include "repeats/repeat_database.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace amplora::repeats {
namespace {

TEST(RepeatDatabaseTest, LinesOfEveryEndStyleJoinWithoutLineEnds) {
    const std::string expected = " >alu1 <= acgtacgt >line2 <= ttgg";
    const char* texts[] = {
        ">Alu1\nACGT\nacgt\n>LINE2\nttgg\n",
        ">Alu1\r\nACGT\r\nacgt\r\n>LINE2\r\nttgg",
        ">Alu1\rACGT\racgt\r>LINE2\rttgg\r",
        "  >Alu1  \n\n   \nACGT \r\n\r\n acgt\r>LINE2\n\nttgg\n\n",
    };
    for (const char* text : texts) {
        const RepeatDatabase database = DatabaseFromText(text);
        EXPECT_EQ(database.text, expected) << text;
        EXPECT_EQ(database.reads, 2);
        // The size counts every character of the joined text, headers included. " >alu1 <= " is
        // 10, "acgtacgt" is 8, " >line2 <= " is 11 and "ttgg" is 4, making 33.
        EXPECT_EQ(database.Status(), "DataBase Size: 33 bases 2 reads");
    }
}

TEST(RepeatDatabaseTest, EmptyFileGivesAnEmptyDatabase) {
    const RepeatDatabase database = DatabaseFromText("\r\n \n");
    EXPECT_EQ(database.text, "");
    EXPECT_EQ(database.Status(), "DataBase Size: 0 bases 0 reads");
}

TEST(RepeatDatabaseTest, UnreadableFileKeepsTheLoadedDatabase) {
    const std::string path =
        ::testing::TempDir() + "amplora_repeats_db_" + std::to_string(getpid()) + ".fa";
    std::ofstream(path, std::ios::binary) << ">Alu\nACGT\n";
    RepeatDatabase database;
    std::string error;
    ASSERT_TRUE(LoadBD(path, database, error));
    EXPECT_EQ(database.fileName, path);
    EXPECT_EQ(database.text, " >alu <= acgt");
    // A missing path and a directory both fail. The error names the path, and the database keeps
    // its earlier file name and text.
    for (const std::string& bad : {path + ".missing", ::testing::TempDir()}) {
        EXPECT_FALSE(LoadBD(bad, database, error)) << bad;
        EXPECT_NE(error.find(bad), std::string::npos) << error;
        EXPECT_EQ(database.fileName, path);
        EXPECT_EQ(database.text, " >alu <= acgt");
    }
    std::remove(path.c_str());
}

}  // namespace
}  // namespace amplora::repeats
