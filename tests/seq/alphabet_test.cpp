/*
 * Tests the sequence-letter helpers: strand conversion, purine and pyrimidine coding, splitting
 * text into protein and nucleotide letters, title cleaning, oligo weight and the stripping of
 * control characters.
 */
#include "seq/alphabet.hpp"

#include <gtest/gtest.h>

#include "report/number_format.hpp"

namespace amplora::seq {

struct StrandCase {
    const char* text;
    StrandMode mode;
    const char* expected;
};

TEST(StrandConvert, ModesAndDegenerateComplements) {
    // Complementing maps m to k, r to y, v to b, h to d and back, and maps u to a. It leaves w, s,
    // n, non-letters and the letter case as they are. kDirect returns the text unchanged, line
    // ends included.
    const StrandCase cases[] = {
        {"acgtn", kAntiReverse, "nacgt"},
        {"acgu", kAntiSense, "tgca"},
        {"ACGT", kAntiReverse, "TGCA"},
        {"mrwsykvhdb", kAntiSense, "kywsrmbdhv"},
        {"ac-g t\r\n", kDirect, "ac-g t\r\n"},
        {"acg", kReverse, "gca"},
        {"i9", kAntiSense, "i9"},
        {"", kAntiReverse, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StrandConvert(c.text, c.mode), c.expected) << c.text << " mode " << c.mode;
    }
}

TEST(PurPyrCode, CodesPurinesAndPyrimidines) {
    EXPECT_EQ(PurPyrCode("acgtn"), "ryryn");
}

TEST(CleanSequence, SplitsIntoProteinAndNucleotideLetters) {
    std::string dna = "stale";
    // Upper-case letters, blanks, digits and dashes leave both outputs. The nucleotide output
    // keeps only code letters, writes u as t and replaces what dna held before.
    EXPECT_EQ(CleanSequence("AC gt-u\nxe1", dna), "gtxe");
    EXPECT_EQ(dna, "gtt");
    // The protein letters are the alphabet without j, o and u, plus the stop *.
    EXPECT_EQ(CleanSequence("abcdefghijklmnopqrstuvwxyz*-", dna), "abcdefghiklmnpqrstvwxyz*");
    EXPECT_EQ(dna, "abcdghikmnrsttvwy");
}

TEST(HasSequenceLetters, CountsOnlyTheTwentyLetters) {
    // hpq* has none of the counted letters. In 123 l, the l counts and the digits and blank are
    // ignored.
    EXPECT_FALSE(HasSequenceLetters("hpq*"));
    EXPECT_TRUE(HasSequenceLetters("123 l"));
    EXPECT_FALSE(HasSequenceLetters(""));
}

TEST(TitleToName, StripsMarkerAndLineEnd) {
    EXPECT_EQ(TitleToName(">seq1 -npcr \r\n"), "seq1 -npcr");
    EXPECT_EQ(TitleToName("> \r\n"), "");
    EXPECT_EQ(TitleToName(">"), "");
}

TEST(OligoMW, SumsInSinglePrecision) {
    EXPECT_EQ(OligoMW(""), 0.0f);
    // The weight is -61.964 plus a weight per base, stored as float. For n the per-base weight is
    // 309.0.
    EXPECT_EQ(OligoMW("a"), static_cast<float>(-61.964f + 313.209));
    EXPECT_FLOAT_EQ(OligoMW("a"), 251.245f);
    EXPECT_EQ(OligoMW("n"), static_cast<float>(-61.964f + 309.0));
}

TEST(OligoMW, AddsEachWeightInDoubleBeforeStoringTheSum) {
    // Rounding the weights to single first gives 6944.55, printed "6944.6" instead of "6944.5".
    EXPECT_EQ(report::FormatNumber(OligoMW("agcatttcgctacgacctcccag"), "####.0"), "6944.5");
}

TEST(StripControlChars, DropsCodes8To32) {
    // Codes 8 through 32 include tab, CR, LF and space. Codes 1 and 7 lie below that range and
    // stay.
    EXPECT_EQ(StripControlChars("a\tb c\r\nd\x01\x07"), std::string("abcd\x01\x07"));
}

}  // namespace amplora::seq
