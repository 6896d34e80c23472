#include "seq/translation.hpp"

#include <gtest/gtest.h>

#include <string>

namespace amplora::seq {

TEST(TranslateDNA, StandardAndDegenerateCodons) {
    const struct {
        const char* dna;
        const char* protein;
    } cases[] = {
        {"acgtt", "t"},        // the incomplete last codon is dropped
        {"tgatagtaa", "***"},  // the three stops
        {"nnn", "x"},
        {"aty", "i"},
        {"atgtggtttttcttactcat", "mwffll"},
        {"gcngantadagrtgn", "adyrw"},  // codons that could mean two amino acids
        {"tarcanagnatn", "*qrm"},
        {"ATG", "x"},  // upper case is not read
        {"aug", "x"},  // nor u
        {"gcb", "x"},  // a degenerate codon the code does not list
        {"a-g", "x"},
        {"", ""},
        {"ac", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TranslateDNA(c.dna), c.protein) << c.dna;
}

TEST(TranslateDNA, WholeStandardCode) {
    const std::string bases = "tcag";
    const std::string code = "ffllssssyy**cc*wllllpppphhqqrrrriiimttttnnkkssrrvvvvaaaaddeegggg";
    std::string dna;
    for (char b1 : bases)
        for (char b2 : bases)
            for (char b3 : bases) dna += {b1, b2, b3};
    EXPECT_EQ(TranslateDNA(dna), code);
}

TEST(BackTranslate, CodonPerLetterAndRoundTrip) {
    EXPECT_EQ(BackTranslate("mk*"), "atgaartar");
    EXPECT_EQ(TranslateDNA("atgaartar"), "mk*");
    EXPECT_EQ(BackTranslate("bzjx1"), "aaycarnnnnnnnnn");
    const std::string protein = "acdefghiklmnpqrstvwy*";
    EXPECT_EQ(TranslateDNA(BackTranslate(protein)), protein);
}

TEST(ProteinMW, ResidueSumMinusWater) {
    EXPECT_EQ(ProteinMW(""), 0.0f);
    EXPECT_FLOAT_EQ(ProteinMW("g"), 75.1f);
    EXPECT_FLOAT_EQ(ProteinMW("gg"), 133.2f);
    EXPECT_FLOAT_EQ(ProteinMW("w?"), 204.2f + 90.0f - 17.0f);
}

}  // namespace amplora::seq
