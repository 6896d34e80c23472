/*
 * Runs reverse-pcr on a sequence with an inverted repeat. The default report must match its golden
 * file with empty standard error, too-small values are read as the stated values with a note and
 * still exit 0, and a non-numeric --length exits 2.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/cli_run.hpp"
#include "support/golden.hpp"

namespace amplora::cli {
namespace {

using amplora::testing::Amplora;
using amplora::testing::CliRun;
using ::testing::HasSubstr;

// An inverted repeat of 21 bases: a product of 150 bases.
const std::string kRepeat =
    ">repeat\n"
    "ttgcaggtcaatcgatgcatggatcacagtctacactgctcgttagcaattgcgcatgcaacgtagctagcgcgatcgatcg\n"
    "tacgtagctagctagcatcgacgatcgatcagctagcagctacgatcgactagctagcatcgatcgagcagtgtagactgtg\n"
    "atccaacgtcagtcgatcgtagcatgc\n";

TEST(ReversePcrCommand, ReportsTheRepeatAndCorrectsValues) {
    const CliRun run = Amplora({"reverse-pcr", "-"}, kRepeat);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(amplora::testing::CompareGolden("reverse_pcr_repeat.txt", run.out), "");

    const CliRun corrected =
        Amplora({"reverse-pcr", "--length", "5", "--max-product", "10", "-"}, kRepeat);
    EXPECT_EQ(corrected.status, 0);
    EXPECT_THAT(corrected.err, HasSubstr("--length 5 is read as 20"));
    EXPECT_THAT(corrected.err, HasSubstr("--max-product 10 is read as 3000"));

    EXPECT_EQ(Amplora({"reverse-pcr", "--length", "x", "-"}, kRepeat).status, 2);
}

}  // namespace
}  // namespace amplora::cli
