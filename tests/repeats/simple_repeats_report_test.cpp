/*
 * Tests the output of a simple-repeat search. Text is written through a LinePrinter, with a
 * heading only for unit classes that have hits and a section for low-complexity stretches whenever
 * that search ran. XML lists the hits and stretches, and the picture gets one stroke per hit and
 * stretch. A final test checks that ElapsedTime reads zero while SOURCE_DATE_EPOCH is set, which
 * the "0sec" lines in these reports match.
 */
#include "repeats/simple_repeats_report.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <sstream>

#include "repeats/elapsed_time.hpp"

namespace amplora::repeats {
namespace {

// A progress object that is never cancelled, shared by every search in this file.
base::NullProgress quiet;

std::string Text(const SimpleRepeatResult& result) {
    std::string text;
    report::LinePrinter p(text);
    WriteSimpleRepeatsText(p, result);
    return text;
}

TEST(SimpleRepeatsReportTest, HeadingsOnlyForClassesWithHits) {
    SimpleRepeatOptions options;
    // Only the two-base class has hits here, so no one-base heading appears. The stretch from 4 to
    // 33 is written with its start and end.
    options.OneBase = true;
    const std::string dna = "gcatgcttgcatatatatatatatgcatgcttgc";
    const std::string text = Text(SimpleRepeats(dna, options, quiet));
    EXPECT_EQ(text,
              "---------------------------------\r\n"
              "Simple Reapeats (two-bases):\r\n"
              "(at)7          11 \r\n"
              "(ta)6          12 \r\n"
              "\r\n"
              "---------------------------------\r\n"
              "Advanced Simple Reapeats :\r\n"
              "\r\n"
              " 4            tgcttgcatatatatatatatgcatgcttg             33 \r\n"
              "\r\n"
              "0sec\r\n"
              "\r\n");
}

TEST(SimpleRepeatsReportTest, ShortSequenceWritesTheHeadingLinesOnly) {
    SimpleRepeatOptions options;
    // Ten letters hold no 18-letter window and no hits, yet the low-complexity heading is still
    // written because that search is on by default.
    const std::string text = Text(SimpleRepeats("acgtacgtac", options, quiet));
    EXPECT_EQ(text,
              "\r\n---------------------------------\r\nAdvanced Simple Reapeats :\r\n\r\n"
              "\r\n0sec\r\n\r\n");
}

TEST(SimpleRepeatsReportTest, LastLowWindowIsWrittenWithEighteen) {
    SimpleRepeatOptions options;
    options.TwoBase = options.ThreeBase = options.FourBase = false;
    // 41 letters, so the last window starts at 41 - 17 = 24 and is written with 18 in the end
    // column rather than its end position.
    const std::string dna = "gcatgcttgcaatcgttagcc" + std::string(20, 'a');
    const std::string text = Text(SimpleRepeats(dna, options, quiet));
    EXPECT_NE(text.find(" 24           aaaaaaaaaaaaaaaaaa           18 \r\n"), std::string::npos)
        << text;
}

TEST(SimpleRepeatsReportTest, XmlHoldsHitsAndStretches) {
    SimpleRepeatOptions options;
    const std::string dna = "gcatgcttgcatatatatatatatgcatgcttgc";
    std::ostringstream xml;
    WriteSimpleRepeatsXml(xml, SimpleRepeats(dna, options, quiet));
    EXPECT_EQ(xml.str(),
              "<title>Simple Reapeats (two-bases)</title>\r\n"
              "<repeat>\r\n<sequence>(at)7</sequence>\r\n<position>11</position>\r\n</repeat>\r\n"
              "<repeat>\r\n<sequence>(ta)6</sequence>\r\n<position>12</position>\r\n</repeat>\r\n"
              "<repeat>\r\n<sequence>tgcttgcatatatatatatatgcatgcttg</sequence>\r\n"
              "<position>4-33</position>\r\n</repeat>\r\n");
}

TEST(SimpleRepeatsReportTest, StrokesPerClassAndStretch) {
    SimpleRepeatOptions options;
    const std::string dna = "gcatgcttgcatatatatatatatgcatgcttgc";
    OverviewPicture picture;
    picture.Start(static_cast<int64_t>(dna.size()));
    const size_t ruler = picture.Lines().size();
    DrawSimpleRepeats(picture, SimpleRepeats(dna, options, quiet));
    // Two hits and one stretch add three strokes. Hits and stretches lie on different rows, 800
    // and 1900 here.
    ASSERT_EQ(picture.Lines().size(), ruler + 3);
    EXPECT_EQ(picture.Lines()[ruler].y1, 800);
    EXPECT_EQ(picture.Lines()[ruler + 2].y1, 1900);
}

TEST(ElapsedTimeTest, ReadsZeroWithSourceDateEpoch) {
    setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    // With the variable set, elapsed time reads zero. It is set again at the end so tests run
    // later in the process still read zero.
    EXPECT_EQ(ElapsedTime().Seconds(), 0.0);
    unsetenv("SOURCE_DATE_EPOCH");
    EXPECT_GE(ElapsedTime().Seconds(), 0.0);
    setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
}

}  // namespace
}  // namespace amplora::repeats
