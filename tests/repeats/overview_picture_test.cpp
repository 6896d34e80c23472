/*
 * Tests the overview picture: Start lays down a ruler of ticks and position labels for a sequence
 * length, MarkStretch adds coloured strokes for letter ranges on a row, and PictureSvg writes the
 * picture as SVG. ExpectInside is the shared bounds check, and it measures text with an estimate
 * rather than real font metrics. The default picture is 12000 by 2400, as the SVG viewBox shows.
 */
#include "repeats/overview_picture.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "support/external_reader.hpp"

namespace amplora::repeats {
namespace {

// Every line and every text (at the widest its characters can be) lies inside the picture.
void ExpectInside(const OverviewPicture& picture) {
    for (const auto& line : picture.Lines()) {
        // Rounds half the thickness up, so an odd thickness is checked strictly. For example,
        // thickness 5 gives 3.
        const int32_t half = (line.thickness + 1) / 2;
        for (int32_t x : {line.x1, line.x2}) {
            EXPECT_GE(x, 0);
            EXPECT_LE(x, picture.Width());
        }
        for (int32_t y : {line.y1, line.y2}) {
            // Horizontal strokes keep their whole thickness inside; ruler ticks are vertical.
            if (line.y1 == line.y2) {
                EXPECT_GE(y - half, 0);
                EXPECT_LE(y + half, picture.Height());
            } else {
                EXPECT_GE(y, 0);
                EXPECT_LE(y, picture.Height());
            }
        }
    }
    for (const auto& text : picture.Texts()) {
        // Estimates each character as 0.6 of the font size. For example, six characters at size 40
        // give 6 * 40 * 6 / 10 = 144.
        const int32_t width = static_cast<int32_t>(text.text.size()) * text.size * 6 / 10;
        int32_t left = text.x;
        // The anchor says which point of the text sits at x, so the left edge moves back by half
        // or all of the width.
        if (text.anchor == TextAnchor::Middle) left -= width / 2;
        if (text.anchor == TextAnchor::End) left -= width;
        EXPECT_GE(left, 0) << text.text;
        EXPECT_LE(left + width, picture.Width()) << text.text;
        // y is the baseline and the text rises a full size above it.
        EXPECT_GE(text.y - text.size, 0);
        EXPECT_LE(text.y, picture.Height());
    }
}

TEST(OverviewPictureTest, RulerTicksAndLabels) {
    OverviewPicture picture;
    // Labels come every 10000 letters from 1 to 120001, which makes 13. Each step spans 1000
    // pixels, so the first two ticks sit at 1 and 1001.
    picture.Start(120000);
    ASSERT_EQ(picture.Texts().size(), 13u);
    EXPECT_EQ(picture.Texts()[0].text, "1");
    EXPECT_EQ(picture.Texts()[1].text, "10001");
    EXPECT_EQ(picture.Texts()[12].text, "120001");
    EXPECT_EQ(picture.Lines()[0].x1, 1);
    EXPECT_EQ(picture.Lines()[1].x1, 1001);
    ExpectInside(picture);
}

TEST(OverviewPictureTest, NarrowPicturesKeepOneTick) {
    for (int32_t width : {1, 500, 999, 1000, 1999}) {
        for (int32_t height : {1, 300}) {
            OverviewPicture picture(width, height);
            picture.Start(5000);
            EXPECT_GE(picture.Lines().size(), 2u) << width;
            // Labels are only required from 500 by 300 up. Smaller pictures only have to keep at
            // least two lines and stay inside.
            if (width >= 500 && height >= 300) {
                EXPECT_EQ(picture.Texts().at(0).text, "1");
            }
            ExpectInside(picture);
        }
    }
}

TEST(OverviewPictureTest, MarksStayInsideWhateverTheRowHeight) {
    OverviewPicture picture(12000, 400);
    picture.Start(1000);
    // Rows far above or below the 400-high picture must still give strokes inside it.
    const double rows[] = {-500, -25, 0, 3, 399, 400, 5000};
    for (double y : rows) picture.MarkStretch(1, 1000, y, {255, 0, 0}, 60);
    // This range runs past the 1000-letter sequence, the next one lies before its start, and the
    // one after covers a single letter.
    picture.MarkStretch(900, 1200, 100, {0, 0, 255}, 60);
    picture.MarkStretch(-5, 0, 100, {0, 0, 255}, 60);
    picture.MarkStretch(500, 500, 100, {0, 0, 255}, 60);
    ExpectInside(picture);
    const PictureLine& single = picture.Lines().back();
    // 12000 pixels over 1000 letters gives a single letter a stroke 12 pixels long.
    EXPECT_GT(single.x2, single.x1);  // a single letter still shows
}

TEST(OverviewPictureTest, EmptySequenceStillDrawsItsRuler) {
    OverviewPicture picture;
    // A zero-length sequence still gets the label 1, and a mark past its end must stay inside.
    picture.Start(0);
    picture.MarkStretch(1, 10, 500, {0, 0, 0}, 60);
    EXPECT_EQ(picture.Texts()[0].text, "1");
    ExpectInside(picture);
}

TEST(OverviewPictureTest, SvgParsesWithARealParser) {
    OverviewPicture picture;
    picture.Start(5000);
    picture.MarkStretch(10, 200, 400, {255, 0, 0}, 60);
    const std::string path = amplora::testing::ScratchPath("overview.svg");
    std::ofstream(path, std::ios::binary) << PictureSvg(picture);
    // The SVG is parsed by Python's ElementTree, so it has to be well-formed XML in the SVG
    // namespace.
    const auto parsed = amplora::testing::RunPython(R"(
import sys
import xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
ns = '{http://www.w3.org/2000/svg}'
print(root.tag == ns + 'svg', root.get('viewBox'))
print(len(root.findall(ns + 'line')), len(root.findall(ns + 'text')))
print(root.findall(ns + 'line')[-1].get('stroke'))
)",
                                                    path);
    // A nonzero status means the script or the parse failed, and its output is shown.
    ASSERT_EQ(parsed.status, 0) << parsed.text;
    // The ruler for 5000 letters gives 13 lines and 13 labels, and the one mark is the fourteenth,
    // last line, stroked #ff0000.
    EXPECT_EQ(parsed.text, "True 0 0 12000 2400\n14 13\n#ff0000\n");
}

}  // namespace
}  // namespace amplora::repeats
