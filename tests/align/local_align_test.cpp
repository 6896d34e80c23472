/*
 * Checks the local alignment entry points against fixtures whose records were worked out by hand.
 * Each case gives the inputs to LocalAlignVariant and the records it must return, in order. The
 * fixture test compares the returned count, starts, aligned texts, match line, length and
 * similarity of every record. Further tests check that a prepared text gives the same records as
 * the plain one on either side and at any word size, that empty texts are handled, and that
 * RemoveGaps drops every dash.
 */
#include "align/local_align.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace amplora::align {
namespace {

// A stretch with no repeated 5-letter word, and flanks sharing none of its words.
const std::string kCore = "gattacacgtcctgaggtcatgcaag";  // 26 letters
// The 10-letter left flank puts the core's first letter at position 11 of the list, which is why
// most fixtures expect Start1 11 and Start2 1.
const std::string kLeft = "tttttttttt";
const std::string kRight = "cccccccccc";

// The position counts from 1, so WithLetter(kCore, 13, 'a') replaces the 13th letter, at index 12;
// position must lie between 1 and the text's size.
std::string WithLetter(std::string text, size_t position, char letter) {
    text[position - 1] = letter;
    return text;
}

// One expected record. Length is not listed because the test requires it to equal the size of
// seq1, gaps included.
struct Expected {
    int32_t start1, start2;
    std::string seq1, seq2, match;
    float similarity;
};

// The inputs of one call, in the order LocalAlignVariant takes them after the variant: minLength,
// first, second, filter, word, similarity, gap. An empty expected list means the call must return
// 0 records.
struct Case {
    const char* what;
    AlignVariant variant;
    std::string first, second;
    int32_t minLength, filter, word;
    float similarity;
    int32_t gap;
    std::vector<Expected> expected;
};

// In a match line '|' marks an exact pair, ':' a partial one and a space a miss, so runs of bars
// spell out where the mismatches sit.
std::string Bars(size_t n) {
    return std::string(n, '|');
}

std::vector<Case> Cases() {
    const std::string list = kLeft + kCore + kRight;
    // Side 1 is 8 t's plus these 20 letters, so the record starts at 9; changing letter 20 to 'c'
    // is a miss that costs 1 of 20, giving 0.95.
    const std::string lastMismatch = "gattacacgtcctgaggtca";
    // x1 and x2 sit on side 1 with "ttt" between them but touch on side 2, so side 2 is padded
    // with "---": 33 columns, 30 of them bars, similarity 30/33.
    const std::string x1 = "acgtcctgaggtcat";  // 15
    const std::string x2 = "gaccatagcgttcaa";  // 15
    const std::string r = "tgcaaggctcag";      // 12, an internal repeat
    // r appears at positions 1 and 26 (12 + 13 + 1), so besides the whole-text record the text
    // matches itself between those two copies.
    const std::string self = r + "aatttattaatta" + r;
    // Worked numbers: one transversion gives 25/26 and one transition 25.5/26. Two adjacent misses
    // split the core into strings at 1..12 and 15..26; with gap 0 the second starts 2 past the
    // first's end and stays apart, while with gap 20 the two are chained into one 26-column record
    // of 24/26. Filter 5 with word 5 becomes 7, and a string needs more letters than the filter.
    // Similarity 150 or 10 is replaced by 90, so three misses (23/26, about 88 %) fail 90 but pass
    // 85. The first title case starts at 3 because of the two leading bytes.
    return {
        {"isolated mismatch bridged",
         AlignVariant::Dna,
         list,
         WithLetter(kCore, 13, 'a'),
         0,
         15,
         5,
         75,
         20,
         {{11, 1, kCore, WithLetter(kCore, 13, 'a'), Bars(12) + " " + Bars(13), 25.0f / 26}}},
        {"sides exchanged: side 1 is the longer second argument",
         AlignVariant::Dna,
         WithLetter(kCore, 13, 'a'),
         list,
         0,
         15,
         5,
         75,
         20,
         {{11, 1, kCore, WithLetter(kCore, 13, 'a'), Bars(12) + " " + Bars(13), 25.0f / 26}}},
        {"transition taken as a partial match",
         AlignVariant::Dna,
         list,
         WithLetter(kCore, 13, 'c'),
         0,
         15,
         5,
         75,
         20,
         {{11, 1, kCore, WithLetter(kCore, 13, 'c'), Bars(12) + ":" + Bars(13), 25.5f / 26}}},
        {"two adjacent mismatches end strings; no gap allowed keeps them apart",
         AlignVariant::Dna,
         list,
         WithLetter(WithLetter(kCore, 13, 'a'), 14, 'c'),
         0,
         8,
         5,
         75,
         0,
         {{11, 1, kCore.substr(0, 12), kCore.substr(0, 12), Bars(12), 1.0f},
          {25, 15, kCore.substr(14), kCore.substr(14), Bars(12), 1.0f}}},
        {"two strings on one diagonal chained over their gap",
         AlignVariant::Dna,
         list,
         WithLetter(WithLetter(kCore, 13, 'a'), 14, 'c'),
         0,
         8,
         5,
         75,
         20,
         {{11, 1, kCore, WithLetter(WithLetter(kCore, 13, 'a'), 14, 'c'),
           Bars(12) + "  " + Bars(12), 24.0f / 26}}},
        {"shorter than the minimal length: no record",
         AlignVariant::Dna,
         list,
         WithLetter(WithLetter(kCore, 13, 'a'), 14, 'c'),
         13,
         8,
         5,
         75,
         0,
         {}},
        {"insertion padded with - on the side lacking letters",
         AlignVariant::Dna,
         kLeft + x1 + "ttt" + x2 + kRight,
         x1 + x2,
         0,
         8,
         5,
         75,
         20,
         {{11, 1, x1 + "ttt" + x2, x1 + "---" + x2, Bars(15) + "   " + Bars(15), 30.0f / 33}}},
        {"mismatch at the last letter of both texts",
         AlignVariant::Dna,
         "tttttttt" + lastMismatch,
         WithLetter(lastMismatch, 20, 'c'),
         0,
         15,
         5,
         75,
         20,
         {{9, 1, lastMismatch, WithLetter(lastMismatch, 20, 'c'), Bars(19) + " ", 0.95f}}},
        {"equal texts: self record, then the internal repeat",
         AlignVariant::Dna,
         self,
         self,
         0,
         8,
         5,
         75,
         20,
         {{1, 1, self, self, Bars(self.size()), 1.0f}, {1, 26, r, r, Bars(12), 1.0f}}},
        {"second text not longer than the filter length",
         AlignVariant::Dna,
         list,
         kCore.substr(0, 15),
         0,
         15,
         5,
         75,
         20,
         {}},
        {"filter equal to the word size becomes word + 2: 7 letters are not enough",
         AlignVariant::Dna,
         kLeft + "gattaca" + kRight,
         "gattaca" + std::string("gggggggggg"),
         0,
         5,
         5,
         75,
         20,
         {}},
        {"filter equal to the word size becomes word + 2: 8 letters are",
         AlignVariant::Dna,
         kLeft + "gattacag" + kRight,
         "gattacag" + std::string("gggggggggg"),
         0,
         5,
         5,
         75,
         20,
         {{11, 1, "gattacag", "gattacag", Bars(8), 1.0f}}},
        {"similarity 150 runs with 90",
         AlignVariant::Dna,
         list,
         WithLetter(kCore, 13, 'a'),
         0,
         15,
         5,
         150,
         20,
         {{11, 1, kCore, WithLetter(kCore, 13, 'a'), Bars(12) + " " + Bars(13), 25.0f / 26}}},
        {"similarity 10 runs with 90: 88 % is too little",
         AlignVariant::Dna,
         list,
         WithLetter(WithLetter(WithLetter(kCore, 8, 'a'), 13, 'a'), 18, 'g'),
         0,
         15,
         5,
         10,
         20,
         {}},
        {"88 % passes a similarity of 85",
         AlignVariant::Dna,
         list,
         WithLetter(WithLetter(WithLetter(kCore, 8, 'a'), 13, 'a'), 18, 'g'),
         0,
         15,
         5,
         85,
         20,
         {{11, 1, kCore, WithLetter(WithLetter(WithLetter(kCore, 8, 'a'), 13, 'a'), 18, 'g'),
           Bars(7) + " " + Bars(4) + " " + Bars(4) + " " + Bars(8), 23.0f / 26}}},
        {"word size 1 runs with 2",
         AlignVariant::Dna,
         list,
         kCore,
         0,
         15,
         1,
         75,
         20,
         {{11, 1, kCore, kCore, Bars(26), 1.0f}}},
        {"purine/pyrimidine seeds on reduced texts; word 4 runs with 7",
         AlignVariant::PurPyr,
         list,
         WithLetter(WithLetter(kCore, 3, 'c'), 5, 'g'),
         0,
         8,
         4,
         75,
         20,
         {{11, 1, kCore, WithLetter(WithLetter(kCore, 3, 'c'), 5, 'g'), "||:|:" + Bars(21),
           25.0f / 26}}},
        {"protein: mismatches scored by the table",
         AlignVariant::Protein,
         "wwwwwwwwww" + std::string("mkvlaagiek") + "pppppppp",
         "mkvlsagiek",
         0,
         5,
         3,
         50,
         20,
         {{11, 1, "mkvlaagiek", "mkvlsagiek", "||||:|||||", 9.5f / 10}}},
        {"bytes from 123 up in titles compare as themselves",
         AlignVariant::Dna,
         "\xfe\xff{|}~\x80\x81\x82gattaca\x90\x91",
         "{|}~\x80\x81\x82gattaca\x90",
         0,
         8,
         5,
         75,
         20,
         {{3, 1, "{|}~\x80\x81\x82gattaca\x90", "{|}~\x80\x81\x82gattaca\x90", Bars(15), 1.0f}}},
    };
}

// found starts empty for each case, so its size shows exactly what one call appended.
TEST(LocalAlign, HandCheckedFixtures) {
    for (const Case& c : Cases()) {
        std::vector<AlignRecord> found;
        // The returned count is checked against both the fixture and the number of records
        // appended.
        const int32_t count = LocalAlignVariant(c.variant, c.minLength, c.first, c.second, c.filter,
                                                c.word, c.similarity, c.gap, found);
        ASSERT_EQ(count, static_cast<int32_t>(c.expected.size())) << c.what;
        ASSERT_EQ(found.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < found.size(); ++i) {
            const Expected& e = c.expected[i];
            EXPECT_EQ(found[i].Start1, e.start1) << c.what;
            EXPECT_EQ(found[i].Start2, e.start2) << c.what;
            EXPECT_EQ(found[i].Seq1, e.seq1) << c.what;
            EXPECT_EQ(found[i].Seq2, e.seq2) << c.what;
            EXPECT_EQ(found[i].Match, e.match) << c.what;
            // Length counts columns of the aligned text, padding included, so it must equal the
            // size of Seq1.
            EXPECT_EQ(found[i].Length, static_cast<int32_t>(e.seq1.size())) << c.what;
            // Similarities are float ratios such as 25/26, hence the float comparison instead of
            // exact equality.
            EXPECT_FLOAT_EQ(found[i].Similarity, e.similarity) << c.what;
        }
    }
}

// A prepared text gives what the plain text gives, on either side and when the call's word
// size does not match the prepared one.
TEST(LocalAlign, PreparedTextGivesTheSameRecords) {
    // The list carries the core twice, so each call must yield 2 records.
    const std::string list = kLeft + kCore + kRight + kCore;
    const std::string query = WithLetter(kCore, 13, 'c');
    // Prepared for word size 5. The loop also runs with 6, and with 1, which is raised to 2, so
    // the prepared index must not be reused as it stands.
    const PreparedText prepared(list, AlignVariant::Dna, 5);
    for (int32_t word : {5, 6, 1}) {
        std::vector<AlignRecord> plain, first, second;
        LocalAlign(0, list, query, 15, word, 75, 20, plain);
        LocalAlign(0, prepared, query, 15, word, 75, 20, first);
        // The prepared list is passed as the second argument here, but as the longer text it must
        // still be side 1, so Start1 has to match the plain call.
        LocalAlign(0, query, prepared, 15, word, 75, 20, second);
        ASSERT_EQ(plain.size(), 2u);
        ASSERT_EQ(first.size(), plain.size());
        ASSERT_EQ(second.size(), plain.size());
        for (size_t i = 0; i < plain.size(); ++i) {
            EXPECT_EQ(first[i].Seq1, plain[i].Seq1);
            EXPECT_EQ(first[i].Start1, plain[i].Start1);
            EXPECT_EQ(second[i].Start1, plain[i].Start1);
            EXPECT_EQ(second[i].Match, plain[i].Match);
        }
    }
}

// found starts with 3 records to show that LocalAlign clears it rather than appending.
TEST(LocalAlign, EmptyTexts) {
    std::vector<AlignRecord> found(3);
    EXPECT_EQ(LocalAlign(0, "", "acgt", 15, 5, 75, 20, found), 0);
    EXPECT_TRUE(found.empty());
    // Two equal texts, even empty ones, give the self record, which here has length 0.
    EXPECT_EQ(LocalAlignProtein(0, "", "", 15, 5, 75, 20, found), 1);
    EXPECT_EQ(found[0].Length, 0);
}

TEST(RemoveGaps, DropsEveryDash) {
    EXPECT_EQ(RemoveGaps("--ac-g--t-"), "acgt");
    EXPECT_EQ(RemoveGaps(""), "");
}

}  // namespace
}  // namespace amplora::align
