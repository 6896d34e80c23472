/*
 * Tests ChainStrings, which joins seed strings into alignment records and fills the letters
 * between them with gaps. Also tests DropContained, which marks strings lying inside others by
 * negating their length. A seed string is given as its 1-based side-1 start, side-2 start and
 * length. A StringOrder is built over the strings before either call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "align/engine_parts.hpp"
#include "align/string_order.hpp"

namespace amplora::align::detail {
namespace {

// Side 1 in capitals and side 2 in small letters, so every row shows where its letters came
// from. The tail string is letters 1..5 of both.
const std::string kSide1 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string kSide2 = "abcdefghijklmnopqrstuvwxyz";

struct Case {
    const char* what;
    SeedString next;
    std::vector<std::pair<std::string, std::string>> rows;
};

TEST(ChainStrings, OverlapTrimmingKeepsEveryLetterBetweenTheStrings) {
    // In the first case, the overlap of 2 on side 1 trims the next string to side-1 6, side-2 11,
    // length 4, so side 2's letters 6..10 face five gaps. With a gap of 0 on one side nothing is
    // trimmed, and the overlapped letters repeat. A remainder of 2, the filter length, is not
    // joined. Letters 6..16 between the strings exceed the 10 passed, so the last case opens a
    // second record.
    const Case cases[] = {
        {"overlap on side 1, gap on side 2", {4, 9, 6}, {{"ABCDE-----FGHI", "abcdefghijklmn"}}},
        {"gap on side 1, overlap on side 2", {9, 4, 6}, {{"ABCDEFGHIJKLMN", "abcde-----fghi"}}},
        {"both overlap, more on side 1", {3, 5, 8}, {{"ABCDE--FGHIJ", "abcdefghijkl"}}},
        {"both overlap, more on side 2", {5, 3, 8}, {{"ABCDEFGHIJKL", "abcde--fghij"}}},
        {"equal overlaps", {4, 4, 7}, {{"ABCDEFGHIJ", "abcdefghij"}}},
        {"gap 0 and an overlap: untrimmed", {6, 4, 6}, {{"ABCDEFGHIJK", "abcdedefghi"}}},
        {"too short after trimming: skipped", {2, 7, 6}, {{"ABCDE", "abcde"}}},
        {"beyond the gap: two records", {17, 17, 5}, {{"ABCDE", "abcde"}, {"QRSTU", "qrstu"}}},
    };
    EngineCall call;
    call.a = kSide1;
    call.b = kSide2;
    call.filterLength = 2;
    for (const Case& c : cases) {
        std::vector<SeedString> strings = {{1, 1, 5}, c.next};
        StringOrder order(strings, call.filterLength);
        std::vector<AlignRecord> records;
        ChainStrings(call, strings, order, 10, 0, records);
        ASSERT_EQ(records.size(), c.rows.size()) << c.what;
        for (size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].Seq1, c.rows[i].first) << c.what;
            EXPECT_EQ(records[i].Seq2, c.rows[i].second) << c.what;
            // A record's length counts its gap characters.
            EXPECT_EQ(records[i].Length, static_cast<int32_t>(c.rows[i].first.size())) << c.what;
        }
    }
}

// The chain scan goes on in list order from the last joined string: a string earlier in the
// list than the joined one is not joined afterwards, and opens its own record.
TEST(ChainStrings, ScanContinuesAfterTheJoinedString) {
    EngineCall call;
    call.a = kSide1;
    call.b = kSide2;
    call.filterLength = 2;
    std::vector<SeedString> strings = {{1, 1, 4}, {10, 10, 4}, {6, 6, 4}};
    StringOrder order(strings, call.filterLength);
    std::vector<AlignRecord> records;
    // The first string passes over {10,10,4}, which is five letters off and beyond the 3 passed,
    // and joins {6,6,4} across the single letter E. The scan then goes on after that third entry,
    // so {10,10,4} opens "JKLM" on its own.
    ChainStrings(call, strings, order, 3, 0, records);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Seq1, "ABCDEFGHI");
    EXPECT_EQ(records[1].Seq1, "JKLM");
}

TEST(DropContained, DroppedStringsDropNoOther) {
    struct DropCase {
        const char* what;
        std::vector<SeedString> strings;
        std::vector<int64_t> lengths;
    };
    // A dropped string gets its length negated. 1..10 is dropped beside 3..12, which starts only
    // the filter length, 2, later. It is kept beside 5..14, which starts 4 later. Strings at other
    // side-2 places drop nothing, and of two equal strings only the first goes.
    const DropCase cases[] = {
        {"inside a longer one", {{1, 1, 10}, {3, 3, 5}}, {10, -5}},
        {"inside within the filter length's slack", {{1, 1, 10}, {3, 3, 10}}, {-10, 10}},
        {"equal strings: the first goes, the second stays", {{4, 4, 6}, {4, 4, 6}}, {-6, 6}},
        {"each contained copy goes", {{2, 2, 8}, {1, 1, 9}, {2, 2, 8}}, {-8, 9, -8}},
        {"same side-1 place, other side-2 place", {{1, 1, 10}, {1, 20, 5}}, {10, 5}},
        {"longer one reaching too little far", {{1, 1, 10}, {5, 5, 10}}, {10, 10}},
    };
    for (const DropCase& c : cases) {
        std::vector<SeedString> strings = c.strings;
        StringOrder order(strings, 2);
        DropContained(strings, order, 2);
        for (size_t i = 0; i < strings.size(); ++i) {
            EXPECT_EQ(strings[i].length, c.lengths[i]) << c.what << " string " << i;
        }
    }
}

}  // namespace
}  // namespace amplora::align::detail
