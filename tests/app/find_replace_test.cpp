/*
 * Checks the find-and-replace logic that the window drives. FindReplace holds the text to find and
 * its replacement, and each click returns a FindStep saying what to select, replace or report.
 * Apply plays that step onto a string the way the window would. ReplaceAllNoCase does a whole pass
 * at once. WidgetPosition and BoxOffset convert between byte offsets in the box text and positions
 * in the widget.
 */
#include "app/find_replace.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace amplora::app {
namespace {

using Kind = FindStep::Kind;

// Applies a step to `box` as the window does: a replacement is written and selected.
void Apply(std::string& box, const FindStep& step, int32_t& selStart, int32_t& selLength) {
    // Positions are 1-based, so one is subtracted to get the byte offset. The replacement is then
    // selected, and the next Replace click searches on from after it.
    if (step.kind == Kind::Replace) {
        box.replace(static_cast<size_t>(step.position - 1), static_cast<size_t>(step.length),
                    step.replacement);
        selStart = step.position;
        selLength = static_cast<int32_t>(step.replacement.size());
    } else if (step.kind == Kind::Select) {
        selStart = step.position;
        selLength = step.length;
    } else if (step.kind == Kind::Finished) {
        selStart = 1;
        selLength = 0;
    }
}

TEST(FindReplace, FindNextWalksTheMatchesThenFinishesAndStartsAgain) {
    const struct {
        const char* box;
        const char* what;
        std::vector<int32_t> positions;  // 0: "Searching finished."
    } cases[] = {
        {"acgtacgt", "cgt", {2, 6, 0, 2}},
        {"acgtacgt", "ACG", {1, 5, 0, 1}},  // a match at the first character is found
        {"acgt", "x", {0, 0}},
        {"aaaa", "aa", {1, 2, 3, 0}},  // "Find Next" goes on from the next character
        {"ab\r\ncd\r\nef", "EF", {9, 0}},
    };
    // FindNext is called repeatedly on the same box and must yield the listed positions. It
    // matches without regard to case, and after Finished it starts from the beginning again.
    // Positions count bytes of the box, so a CR LF counts as two: "EF" in "ab\r\ncd\r\nef" is at
    // 9.
    for (const auto& c : cases) {
        FindReplace find;
        find.SetFindWhat(c.what);
        for (int32_t expected : c.positions) {
            FindStep step = find.FindNext(c.box);
            EXPECT_EQ(step.kind, expected == 0 ? Kind::Finished : Kind::Select) << c.box;
            EXPECT_EQ(step.position, expected) << c.box << " " << c.what;
            EXPECT_EQ(find.LastFound(), expected);
        }
    }
}

// Without a FindWhat text, setting a replacement alone does not enable the buttons. FindNext and
// Replace return None, and ReplaceAll returns the text unchanged.
TEST(FindReplace, ButtonsOnlyWithSomethingToFind) {
    FindReplace find;
    find.SetReplaceWith("x");
    EXPECT_FALSE(find.ButtonsEnabled());
    EXPECT_EQ(find.FindNext("abc").kind, Kind::None);
    EXPECT_EQ(find.Replace("abc", 1, 0).kind, Kind::None);
    EXPECT_EQ(find.ReplaceAll("abc").text, "abc");
    find.SetFindWhat("b");
    EXPECT_TRUE(find.ButtonsEnabled());
}

TEST(FindReplace, TwoReplaceClicksReplaceOneMatch) {
    const struct {
        const char* box;
        const char* what;
        const char* with;
        const char* after;
    } cases[] = {
        {"acgtacgt", "CGT", "n", "anacgt"},
        {"ttacg", "acg", "", "tt"},  // a match ending at the last character
        {"a", "a", "aa", "aa"},
    };
    // The first Replace click only selects the first match and arms the replacement. The second
    // click, with the selection still on that match, replaces it and disarms. For example, "CGT"
    // in "acgtacgt" is selected at 2 with length 3, and replacing it with "n" gives "anacgt".
    for (const auto& c : cases) {
        std::string box = c.box;
        FindReplace find;
        find.SetFindWhat(c.what);
        find.SetReplaceWith(c.with);
        int32_t start = 1;
        int32_t length = 0;
        Apply(box, find.Replace(box, start, length), start, length);
        EXPECT_TRUE(find.ReplaceArmed());
        FindStep second = find.Replace(box, start, length);
        EXPECT_EQ(second.kind, Kind::Replace);
        Apply(box, second, start, length);
        EXPECT_EQ(box, c.after);
        EXPECT_FALSE(find.ReplaceArmed());
    }
}

// Trace for "a-a": a is selected at 1, then replaced by "aa", which is selected at 1 with length
// 2. The search then resumes at 3, so the new "aa" is not matched again. The a at 4 is selected
// and replaced, and a fifth click finds nothing more.
TEST(FindReplace, ReplacingGoesOnAfterTheReplacement) {
    std::string box = "a-a";
    FindReplace find;
    find.SetFindWhat("a");
    find.SetReplaceWith("aa");
    int32_t start = 1;
    int32_t length = 0;
    for (int click = 0; click < 4; ++click)
        Apply(box, find.Replace(box, start, length), start, length);
    EXPECT_EQ(box, "aa-aa");
    EXPECT_EQ(find.Replace(box, start, length).kind, Kind::Finished);
}

// If the selection no longer holds the match, the second click only selects. In the first case the
// selection 2,2 now holds "TT"; in the second it moved to 3,1. Both then select "cg" at 6 and stay
// armed.
TEST(FindReplace, SecondClickOnAChangedBoxActsAsAFirstClick) {
    const struct {
        const char* what;
        std::string changedBox;  // the box after the first click
        int32_t selStart, selLength;
        int32_t found;  // where the second click selects
    } cases[] = {
        {"cg", "aTTtacgt", 2, 2, 6},  // the match was typed over
        {"cg", "acgtacgt", 3, 1, 6},  // the selection moved
    };
    for (const auto& c : cases) {
        FindReplace find;
        find.SetFindWhat(c.what);
        find.SetReplaceWith("xx");
        EXPECT_EQ(find.Replace("acgtacgt", 1, 0).position, 2);
        FindStep second = find.Replace(c.changedBox, c.selStart, c.selLength);
        EXPECT_EQ(second.kind, Kind::Select);
        EXPECT_EQ(second.position, c.found);
        EXPECT_TRUE(find.ReplaceArmed());
    }
    // FindWhat changed between the clicks: the selection no longer holds a match.
    FindReplace find;
    find.SetFindWhat("cg");
    find.Replace("acgtacgt", 1, 0);
    // The selection 2,2 holds "cg", not the new "gta". The click therefore searches for "gta" and
    // selects it at 3.
    find.SetFindWhat("gta");
    FindStep second = find.Replace("acgtacgt", 2, 2);
    EXPECT_EQ(second.kind, Kind::Select);
    EXPECT_EQ(second.position, 3);
}

// ReplaceAllNoCase ignores case and scans once from left to right. Matches do not overlap,
// inserted text is not searched again, and count is the number of replacements. A CR LF in the
// search text matches a CR LF in the text.
TEST(FindReplace, ReplaceAllIsOnePassLeftToRight) {
    const struct {
        const char* text;
        const char* what;
        const char* with;
        const char* after;
        int32_t count;
    } cases[] = {
        {"aAbA", "A", "c", "ccbc", 3},    // both cases
        {"aaa", "a", "aa", "aaaaaa", 3},  // ends: a replacement is not searched again
        {"aaaa", "aa", "b", "bb", 2},     // non-overlapping
        {"aaa", "aa", "b", "ba", 1},           {"acgt", "x", "y", "acgt", 0},
        {"ac\r\ngt", "C\r\nG", "-", "a-t", 1},
    };
    for (const auto& c : cases) {
        ReplaceAllResult r = ReplaceAllNoCase(c.text, c.what, c.with);
        EXPECT_EQ(r.text, c.after) << c.text;
        EXPECT_EQ(r.count, c.count) << c.text;
    }
}

// A widget position counts UTF-16 units, with CR LF as one. For example, offset 7 covers "ab" (2),
// CR LF (1), "c" (1) and "é" (1), giving 5. An offset past the end clamps to the whole box, which
// is 14 bytes or 9 positions.
TEST(FindReplace, PositionsBetweenBoxTextAndWidget) {
    // "é" is two bytes and one UTF-16 unit, "𝄞" four bytes and two units, CR LF one position.
    const std::string box = "ab\r\nc\xC3\xA9\r\n\xF0\x9D\x84\x9Ez";
    const struct {
        int32_t boxOffset;
        int32_t widget;
    } pairs[] = {{0, 0}, {2, 2}, {4, 3}, {5, 4}, {7, 5}, {9, 6}, {13, 8}, {14, 9}};
    for (const auto& p : pairs) {
        EXPECT_EQ(WidgetPosition(box, p.boxOffset), p.widget) << p.boxOffset;
        EXPECT_EQ(BoxOffset(box, p.widget), p.boxOffset) << p.widget;
    }
    EXPECT_EQ(WidgetPosition(box, 3), 2);  // inside CR LF: its start
    EXPECT_EQ(BoxOffset(box, 99), static_cast<int32_t>(box.size()));
    EXPECT_EQ(WidgetPosition(box, 99), 9);
}

}  // namespace
}  // namespace amplora::app
