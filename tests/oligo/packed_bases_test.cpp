/*
 * Checks PackedBases against plain string comparison. CountEqualPlain must match a
 * letter-by-letter count over random windows of two random acgt texts. Plain must be true only for
 * ranges made solely of lowercase acgt, and true for an empty range.
 */
#include "oligo/packed_bases.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace amplora::oligo {
namespace {

std::string RandomText(std::mt19937& random, size_t length, std::string_view letters) {
    std::string text;
    for (size_t i = 0; i < length; ++i) text += letters[random() % letters.size()];
    return text;
}

TEST(PackedBases, CountsEqualPositionsAcrossWordBoundaries) {
    std::mt19937 random(5);
    const std::string a = RandomText(random, 300, "acgt");
    const std::string b = RandomText(random, 200, "acgt");
    const PackedBases packedA(a), packedB(b);
    for (int trial = 0; trial < 2000; ++trial) {
        const size_t length = 1 + random() % 100;
        // The start is drawn so that the window ends inside the text.
        const size_t aFrom = random() % (a.size() - length + 1);
        const size_t bFrom = random() % (b.size() - length + 1);
        int32_t expected = 0;
        for (size_t i = 0; i < length; ++i) expected += a[aFrom + i] == b[bFrom + i];
        ASSERT_EQ(CountEqualPlain(packedA, aFrom, packedB, bFrom, length), expected)
            << aFrom << " " << bFrom << " " << length;
    }
    // A window compared with itself counts every letter.
    EXPECT_EQ(CountEqualPlain(packedA, 7, packedA, 7, 293), 293);
}

TEST(PackedBases, OtherCharactersAreNotPlain) {
    // Position 63 is n, positions 64 to 133 are c, 134 is A and 135 is the dash.
    const std::string text = std::string(63, 'a') + "n" + std::string(70, 'c') + "A-";
    const PackedBases packed(text);
    EXPECT_TRUE(packed.Plain(0, 63));
    EXPECT_FALSE(packed.Plain(0, 64));
    EXPECT_FALSE(packed.Plain(63, 1));
    EXPECT_TRUE(packed.Plain(64, 70));
    EXPECT_FALSE(packed.Plain(64, 71));  // capitals are not plain letters
    EXPECT_FALSE(packed.Plain(135, 1));
    // An empty range of an empty text counts as plain.
    EXPECT_TRUE(PackedBases("").Plain(0, 0));
}

}  // namespace
}  // namespace amplora::oligo
