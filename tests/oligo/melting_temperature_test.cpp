#include "oligo/melting_temperature.hpp"

#include <gtest/gtest.h>

namespace amplora::oligo {
namespace {

// Expected values are worked out by hand from the nearest-neighbour sums, the formula
// Tm = dH / (dS - 1.9872 ln C') + 16.6 log10(salt) - 273.15 and the reference buffer
// (C = 2e-6, [K+] 0.05 M, [Mg2+] 0.0015 M).
struct TmCase {
    uint8_t model;
    const char* oligo;
    float expected;
};

constexpr const char* kPrimer = "agcttgcatgcctgcaggtc";

float ReferenceTm(uint8_t model, const char* oligo) {
    return MeltingTemperature(model, oligo, 2e-6, 0.05, 0.0015);
}

TEST(MeltingTemperature, EveryModelOnAPrimer) {
    const TmCase cases[] = {
        {kAllawi, kPrimer, 61.5413f},     {kUnified, kPrimer, 65.2855f},
        {kBreslauer, kPrimer, 69.0297f},  {kSugimoto, kPrimer, 65.6782f},
        {kSantaLucia, kPrimer, 63.2430f}, {kGcFormula, kPrimer, 60.2281f},
        {kTwoFour, kPrimer, 64.0f},       {kNnAndGc, kPrimer, 60.8847f},
        {8, kPrimer, 60.2281f},           {255, kPrimer, 60.2281f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(ReferenceTm(c.model, c.oligo), c.expected, 0.002) << "model " << int{c.model};
    }
}

TEST(MeltingTemperature, EdgeCases) {
    const TmCase cases[] = {
        // One letter: the initial sums alone (3400 / (12.4 - R ln C) ...).
        {kAllawi, "a", -206.1690f},
        // aaaa: the aa row three times in every set.
        {kAllawi, "aaaa", -36.6273f},
        {kBreslauer, "aaaa", -49.2045f},
        {kSugimoto, "aaaa", -50.4301f},
        {kSantaLucia, "aaaa", -32.8132f},
        // Upper case takes the row for any other text at every step.
        {kAllawi, "ACGT", -46.7598f},
        {kAllawi, "acgt", -15.7423f},
        // The 2+4 rule ignores n but counts w and s.
        {kTwoFour, "acgt", 12.0f},
        {kTwoFour, "acgtn", 12.0f},
        {kTwoFour, "ws", 6.0f},
        {kGcFormula, "acgt", -49.4719f},
        {kNnAndGc, "acgt", -32.6071f},
        // Unified: the ia step changes only the Allawi half; the Breslauer half skips it.
        {kUnified, "aia", -155.5750f},
        {kUnified, "aca", -78.8939f},
        // An empty oligo has no length for the GC formula.
        {kGcFormula, "", 0.0f},
        {kNnAndGc, "", 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(ReferenceTm(c.model, c.oligo), c.expected, 0.002)
            << "model " << int{c.model} << " oligo " << c.oligo;
    }
}

TEST(MeltingTemperature, SaltBelowTheLimitUsesDefaultMolarity) {
    float reference = MeltingTemperature(kAllawi, kPrimer, 2e-6, 0.0515, 0);
    EXPECT_FLOAT_EQ(MeltingTemperature(kAllawi, kPrimer, 2e-6, 0, 0), reference);
    EXPECT_FLOAT_EQ(MeltingTemperature(kGcFormula, kPrimer, 2e-6, 0.001, 0.0009),
                    MeltingTemperature(kGcFormula, kPrimer, 2e-6, 0.0515, 0));
    // 0.002 M itself is kept, and lowers the Tm.
    EXPECT_LT(MeltingTemperature(kAllawi, kPrimer, 2e-6, 0.002, 0), reference - 20);
}

TEST(MeltingTemperature, ConditionsRecordAndTm10) {
    ReactionConditions buffer{kBreslauer, 5e-6, 0.1, 0.003};
    EXPECT_NEAR(MeltingTemperature(kPrimer, buffer), 75.5392f, 0.002);
    buffer.NearestNeighbourModel = kAllawi;
    EXPECT_NEAR(MeltingTemperature(kPrimer, buffer), 67.9517f, 0.002);

    ReactionConditions reference;
    EXPECT_EQ(Tm10(kPrimer, reference), MeltingTemperature("cctgcaggtc", reference));
    EXPECT_EQ(Tm10("acgt", reference), MeltingTemperature("acgt", reference));
}

}  // namespace
}  // namespace amplora::oligo
