/*
 * Tests the two steps that turn typed repeat settings into the parameters in force.
 * CorrectRepeatBoxes rewrites bad box values and returns a note for each change. InForce then
 * derives the search parameters, and some of its adjustments, such as the similarity and the
 * minimal length, are never written back to the boxes. It can append its own notes to the list
 * from the first step.
 */
#include "repeats/repeat_settings.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace amplora::repeats {
namespace {

TEST(RepeatSettingsTest, DefaultsAreTheWindowsInitialValues) {
    RepeatSettings settings;
    EXPECT_TRUE(CorrectRepeatBoxes(settings).empty());
    const RepeatParameters p = InForce(settings);
    EXPECT_EQ(p.wordSize, 7);
    EXPECT_EQ(p.filterLength, 15);
    EXPECT_EQ(p.minimalLength, 50);
    EXPECT_EQ(p.gap, 10);
    EXPECT_FLOAT_EQ(p.similarity, 75);
    EXPECT_EQ(p.outputWidth, 500);
    EXPECT_TRUE(settings.Direct && settings.AntiReverse && settings.Simple);
    EXPECT_FALSE(settings.AntiSense || settings.Reverse || settings.simple.OneBase);
}

TEST(RepeatSettingsTest, CorrectionsWhenTheSearchStarts) {
    struct Case {
        const char* name;
        RepeatSettings boxes;    // as typed
        RepeatSettings written;  // as written back
        RepeatParameters inForce;
    };
    // The box Bp feeds filterLength and the box FilterLenght feeds minimalLength, as the defaults
    // 15 and 50 show.
    auto make = [](int32_t k, int32_t bp, int32_t len, int32_t gap, float sim, int32_t width) {
        RepeatSettings s;
        s.inKmer = k;
        s.Bp = bp;
        s.FilterLenght = len;
        s.gText = gap;
        s.Simylar = sim;
        s.sAlign = width;
        return s;
    };
    auto params = [](int32_t k, int32_t bp, int32_t len, int32_t gap, float sim, int32_t width) {
        return RepeatParameters{k, bp, len, gap, sim, width};
    };
    const Case cases[] = {
        {"similarity 80 runs with 75", make(7, 15, 50, 10, 80, 500), make(7, 15, 50, 10, 80, 500),
         params(7, 15, 50, 10, 75, 500)},
        {"similarity 3 becomes 80", make(7, 15, 50, 10, 3, 500), make(7, 15, 50, 10, 80, 500),
         params(7, 15, 50, 10, 75, 500)},
        {"similarity 101 becomes 80", make(7, 15, 50, 10, 101, 500), make(7, 15, 50, 10, 80, 500),
         params(7, 15, 50, 10, 75, 500)},
        {"similarity NaN becomes 80", make(7, 15, 50, 10, std::nanf(""), 500),
         make(7, 15, 50, 10, 80, 500), params(7, 15, 50, 10, 75, 500)},
        {"similarity infinity becomes 80", make(7, 15, 50, 10, HUGE_VALF, 500),
         make(7, 15, 50, 10, 80, 500), params(7, 15, 50, 10, 75, 500)},
        {"word size 0 becomes 2", make(0, 15, 50, 10, 80, 500), make(2, 15, 50, 10, 80, 500),
         params(2, 15, 50, 10, 75, 500)},
        {"word size 1 stays", make(1, 15, 50, 10, 80, 500), make(1, 15, 50, 10, 80, 500),
         params(1, 15, 50, 10, 75, 500)},
        {"filter 5 with word 7 becomes 10", make(7, 5, 50, 10, 80, 500),
         make(7, 10, 50, 10, 80, 500), params(7, 10, 50, 10, 75, 500)},
        {"filter 0 becomes 10, then word + 3", make(12, 0, 50, 10, 80, 500),
         make(12, 15, 50, 10, 80, 500), params(12, 15, 50, 10, 75, 500)},
        {"minimal length 12 with filter 15 runs with 16, box kept", make(7, 15, 12, 10, 80, 500),
         make(7, 15, 12, 10, 80, 500), params(7, 15, 16, 10, 75, 500)},
        {"negative gap becomes 0", make(7, 15, 50, -4, 80, 500), make(7, 15, 50, 0, 80, 500),
         params(7, 15, 50, 0, 75, 500)},
        {"output width 19 becomes 500", make(7, 15, 50, 10, 80, 19), make(7, 15, 50, 10, 80, 500),
         params(7, 15, 50, 10, 75, 500)},
        {"output width 1500 stays", make(7, 15, 50, 10, 80, 1500), make(7, 15, 50, 10, 80, 1500),
         params(7, 15, 50, 10, 75, 1500)},
        {"huge word size does not overflow", make(INT32_MAX, 5, 50, 10, 80, 500),
         make(INT32_MAX, INT32_MAX, 50, 10, 80, 500),
         params(INT32_MAX, INT32_MAX, INT32_MAX, 10, 75, 500)},
    };
    // Each case is copied, so the correction works on a fresh copy of its boxes.
    for (Case c : cases) {
        CorrectRepeatBoxes(c.boxes);
        EXPECT_EQ(c.boxes.inKmer, c.written.inKmer) << c.name;
        EXPECT_EQ(c.boxes.Bp, c.written.Bp) << c.name;
        EXPECT_EQ(c.boxes.FilterLenght, c.written.FilterLenght) << c.name;
        EXPECT_EQ(c.boxes.gText, c.written.gText) << c.name;
        EXPECT_FLOAT_EQ(c.boxes.Simylar, c.written.Simylar) << c.name;
        EXPECT_EQ(c.boxes.sAlign, c.written.sAlign) << c.name;
        const RepeatParameters p = InForce(c.boxes);
        EXPECT_EQ(p.wordSize, c.inForce.wordSize) << c.name;
        EXPECT_EQ(p.filterLength, c.inForce.filterLength) << c.name;
        EXPECT_EQ(p.minimalLength, c.inForce.minimalLength) << c.name;
        EXPECT_EQ(p.gap, c.inForce.gap) << c.name;
        EXPECT_FLOAT_EQ(p.similarity, c.inForce.similarity) << c.name;
        EXPECT_EQ(p.outputWidth, c.inForce.outputWidth) << c.name;
    }
}

TEST(RepeatSettingsTest, NotesNameEveryCorrection) {
    RepeatSettings s;
    s.inKmer = 0;
    s.Simylar = 3;
    s.FilterLenght = 12;
    auto notes = CorrectRepeatBoxes(s);
    // The box corrections come first, in the order shown, and the in-force raise of the minimal
    // length to 16 is added last.
    InForce(s, &notes);
    EXPECT_EQ(notes, (std::vector<std::string>{"word size 0 corrected to 2",
                                               "similarity 3 corrected to 80",
                                               "minimal alignment length 12 corrected to 16"}));
}

}  // namespace
}  // namespace amplora::repeats
