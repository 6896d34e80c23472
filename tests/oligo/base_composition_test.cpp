/*
 * Checks that BaseComposition counts each lowercase letter exactly and derives the CG count, the
 * CG percentage and the pyrimidine/purine ratio. A capital A and a dash in the input do not add to
 * a. The empty oligo gives zero for every derived figure.
 */
#include "oligo/base_composition.hpp"

#include <gtest/gtest.h>

namespace amplora::oligo {

TEST(BaseComposition, CountsLettersExactly) {
    BaseComposition comp("aattgcmrswykhvbdnuiA-");
    EXPECT_EQ(comp.a, 2);
    EXPECT_EQ(comp.t, 2);
    EXPECT_EQ(comp.g, 1);
    EXPECT_EQ(comp.c, 1);
    EXPECT_EQ(comp.u, 1);
    EXPECT_EQ(comp.i, 1);
    // v counts twice among the degenerate letters.
    EXPECT_EQ(comp.DegenerateCount, 12);
}

struct CompositionCase {
    const char* oligo;
    float cgCount;
    float cgPercent;
    float pyrPur;
};

TEST(BaseComposition, DerivedFigures) {
    // CGPercent is CGCount over the oligo length. For example, sn gives 1.5 of two letters, which
    // is 75 %, and vbhd gives 2 of four, which is 50 %.
    const CompositionCase cases[] = {
        {"", 0.0f, 0.0f, 0.0f},     {"gcgc", 4.0f, 100.0f, 1.0f},
        {"aatt", 0.0f, 0.0f, 1.0f}, {"ttcc", 2.0f, 50.0f, 0.0f},  // no purine: ratio 0
        {"sn", 1.5f, 75.0f, 0.0f},  {"vbhd", 2.0f, 50.0f, 0.0f},
    };
    for (const auto& c : cases) {
        BaseComposition comp(c.oligo);
        EXPECT_FLOAT_EQ(comp.CGCount, c.cgCount) << c.oligo;
        EXPECT_FLOAT_EQ(comp.CGPercent, c.cgPercent) << c.oligo;
        EXPECT_FLOAT_EQ(comp.PyrPurRatio, c.pyrPur) << c.oligo;
    }
}

}  // namespace amplora::oligo
