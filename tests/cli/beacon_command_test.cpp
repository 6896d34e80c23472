/*
 * Runs the beacon command in-process on a 200-base target read from standard input and checks the
 * native-beacon text report and its XML file, a hairpin report against its golden file, and how
 * out-of-range, unparsable and missing inputs are handled. Corrected values still give status 0
 * and a note on stderr; bad numbers give 2 and an unreadable primer file gives 1.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "support/cli_run.hpp"
#include "support/golden.hpp"

namespace amplora::cli {
namespace {

using testing::Amplora;
using testing::CliRun;
using ::testing::HasSubstr;
using ::testing::Not;

// 200 bases of mixed composition with a hairpin: a stem of 8 around a loop of 24.
const std::string kTarget =
    ">target -mb1-200\n"
    "ttgcaggtcaatcgatgcatggatcacagtctacactgctcgttagcaattgcgcatgcaacgtagctagcgcgatcgatcg\n"
    "gacctgcgttaacagtgaatcatcagtaaactcgcaggtcatcgacgatcgatcagctagcagctacgatcgactagctag\n"
    "atccaacgtcagtcgatcgtagcatgc\n";

TEST(BeaconCommand, DesignsNativeBeaconsAndWritesXml) {
    // The XML is written under gtest's temporary folder and removed at the end of the test.
    const std::string xml = ::testing::TempDir() + "beacon_command.xml";
    // "-" as the input path makes the command read the target from standard input, which here
    // holds kTarget.
    const CliRun run =
        Amplora({"beacon", "--defaults", "--native", "--tm", "40", "--xml", xml, "-"}, kTarget);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The report header, centred with leading spaces, as the report prints it.
    EXPECT_THAT(run.out, HasSubstr("              Molecular Beacon Design Results\n"));
    EXPECT_THAT(run.out, HasSubstr(" beacons\n"));
    EXPECT_THAT(run.out, HasSubstr("Native molecular beacon was finding ="));
    // --native puts the stem "cgc" in front of every native beacon.
    EXPECT_THAT(run.out, HasSubstr(" 5'-CGCgacctgcg"));
    std::ifstream in(xml);
    std::stringstream document;
    document << in.rdbuf();
    EXPECT_THAT(document.str(), HasSubstr("<Molecular_Beacon_Design>"));
    // The sequence id in the XML is the title's first word, without the tag.
    EXPECT_THAT(document.str(), HasSubstr("<sequence id=\"target\">"));
    std::remove(xml.c_str());
}

// A hairpin of 73 bases: two designed beacons, one with a self-dimer, and four native ones
// with theirs.
TEST(BeaconCommand, ReportMatchesGolden) {
    // The target is given inline: a single record named h, holding the 73-base hairpin.
    const CliRun run =
        Amplora({"beacon", "--defaults", "--native", "--self-dimer", "--tm", "59", "-"},
                ">h\nttgcaggtcaatcgatgcatgacctgcgttaacagtgaatcatcagtaaactcgcaggtcatcgacgatcg\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(amplora::testing::CompareGolden("beacon_hairpin.txt", run.out), "");
}

TEST(BeaconCommand, CorrectionsAndErrors) {
    const CliRun corrected =
        Amplora({"beacon", "--defaults", "--length", "5", "--tm", "90", "-"}, kTarget);
    EXPECT_EQ(corrected.status, 0);
    // A value outside the accepted range is replaced, and stderr shows what was read instead.
    EXPECT_THAT(corrected.err, HasSubstr("--length 5 is read as 20"));
    EXPECT_THAT(corrected.err, HasSubstr("--tm 90 is read as 58"));
    // Without --native the report has no native-beacon section.
    EXPECT_THAT(corrected.out, Not(HasSubstr("Native")));
    // Neither text nor a non-finite value nor a number past the double range is accepted for --tm;
    // each is a usage error.
    for (const char* bad : {"abc", "nan", "inf", "1e999"}) {
        const CliRun run = Amplora({"beacon", "--defaults", "--tm", bad, "-"}, kTarget);
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_THAT(run.err, HasSubstr("--tm")) << bad;
    }
    const CliRun missing =
        Amplora({"beacon", "--defaults", "--primers", "/nonexistent/p.fa", "-"}, kTarget);
    // A primer file that cannot be read fails with status 1 and names the path.
    EXPECT_EQ(missing.status, 1);
    EXPECT_THAT(missing.err, HasSubstr("cannot read /nonexistent/p.fa"));
}

}  // namespace
}  // namespace amplora::cli
