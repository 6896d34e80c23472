/*
 * Tests SimpleRepeats against Reference, a slow search built from the motif table: a substring
 * search per motif, and an 18-letter window scan for low complexity. The two are compared on
 * hundreds of random run-rich texts and on hand-made cases for hits, stretches and the last low
 * window. The tests also check that unticked classes are skipped and that a cancelled progress
 * stops the search.
 */
#include "repeats/simple_repeats.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "repeats/motif_table.hpp"

namespace amplora::repeats {
namespace {

base::NullProgress& Quiet() {
    static base::NullProgress progress;
    return progress;
}

SimpleRepeatOptions AllClasses(bool advanced = true) {
    SimpleRepeatOptions options;
    // OneBase is turned on because the other three classes are already on by default.
    options.OneBase = true;
    options.AdvanceRepeat = advanced;
    return options;
}

// The number of the 64 triplets that occur in `window`, each looked up as written.
int32_t ReferenceTriplets(const std::string& window) {
    int32_t count = 0;
    for (char a : std::string("atcg")) {
        for (char b : std::string("atcg")) {
            for (char c : std::string("atcg")) {
                count += window.find(std::string{a, b, c}) != std::string::npos;
            }
        }
    }
    return count;
}

// The search as the motif-by-motif loop describes it: a substring search per motif.
SimpleRepeatResult Reference(const std::string& dna, const SimpleRepeatOptions& options) {
    SimpleRepeatResult result;
    const auto& table = MotifTable();
    for (size_t m = 0; m < table.size(); ++m) {
        const RepeatMotif& motif = table[m];
        const auto u = static_cast<size_t>(motif.unitLength);
        if (!options.ClassTicked(motif.unitLength)) continue;
        size_t start = 0;
        // From each occurrence the run grows one unit at a time while the text goes on with that
        // unit. For example, (at)7 at 11 means 14 letters.
        for (size_t p; (p = dna.find(motif.text, start)) != std::string::npos;) {
            size_t n = static_cast<size_t>(motif.unitCount);
            while (dna.compare(p + n * u, u, motif.Unit()) == 0) ++n;
            result.classes[u - 1].push_back(
                {static_cast<int32_t>(m), static_cast<int32_t>(p + 1), static_cast<int32_t>(n)});
            // One-letter runs resume one letter past the run's end, and longer units resume right
            // after the run.
            start = u == 1 ? p + n + 1 : p + n * u;
        }
    }
    if (!options.AdvanceRepeat) return result;
    result.advanced = true;
    const auto length = static_cast<int64_t>(dna.size());
    auto stretch = [&](int64_t start, int64_t letters) {
        return ComplexityStretch{static_cast<int32_t>(start),
                                 static_cast<int32_t>(start + letters - 1),
                                 dna.substr(static_cast<size_t>(start - 1), letters)};
    };
    int64_t r = 0;
    int32_t d = 0;
    int64_t i = 1;
    // Slides an 18-letter window from 1 to length - 17. A window with fewer than 9 triplets is
    // low, and r counts the low windows in a row.
    for (; i <= length - 17; ++i) {
        d = ReferenceTriplets(dna.substr(static_cast<size_t>(i - 1), 18));
        if (d >= 9) {
            // A rich window ends a run of more than 4 low ones, and the stretch spans from the
            // first of them for r + 18 letters. For example, r = 5 at i = 30 gives 25 to 47.
            if (r > 4) result.stretches.push_back(stretch(i - r, r + 18));
            r = 0;
        } else {
            ++r;
        }
        // A very rich window jumps 10 windows ahead, but only when the landing window still fits.
        // The window at length - 17 is always scanned last.
        if (d > 11 && i + 9 < length - 17) i += 9;
    }
    // A low run still open at the end becomes a stretch up to the last letter.
    if (r > 4) result.stretches.push_back(stretch(i - r, length - (i - r) + 1));
    if (length >= 18 && d < 9) {
        result.lastWindow = stretch(length - 17, 18);
        // The last window's end holds its length 18, not a position.
        result.lastWindow->end = 18;
    }
    return result;
}

void ExpectSame(const SimpleRepeatResult& actual, const SimpleRepeatResult& expected,
                const std::string& dna) {
    // Only the letters of the last window are compared, not its start or end.
    for (size_t c = 0; c < 4; ++c) {
        ASSERT_EQ(actual.classes[c].size(), expected.classes[c].size()) << "class " << c << dna;
        for (size_t h = 0; h < actual.classes[c].size(); ++h) {
            const auto& a = actual.classes[c][h];
            const auto& e = expected.classes[c][h];
            EXPECT_EQ(a.motif, e.motif);
            EXPECT_EQ(a.position, e.position);
            EXPECT_EQ(a.units, e.units) << dna;
        }
    }
    ASSERT_EQ(actual.stretches.size(), expected.stretches.size()) << dna;
    for (size_t s = 0; s < actual.stretches.size(); ++s) {
        EXPECT_EQ(actual.stretches[s].start, expected.stretches[s].start) << dna;
        EXPECT_EQ(actual.stretches[s].end, expected.stretches[s].end);
        EXPECT_EQ(actual.stretches[s].letters, expected.stretches[s].letters);
    }
    ASSERT_EQ(actual.lastWindow.has_value(), expected.lastWindow.has_value()) << dna;
    if (actual.lastWindow) {
        EXPECT_EQ(actual.lastWindow->letters, expected.lastWindow->letters);
    }
}

// Random text that is rich in runs: pieces of random letters from a small alphabet and runs of
// a random unit, now and then with a letter that is no base.
std::string RunRichText(std::mt19937& random, size_t length) {
    static const std::string kAlphabets[] = {"atcg", "at", "acg", "atcgn", "gc"};
    std::string text;
    while (text.size() < length) {
        // Each piece picks one of five small alphabets, so runs are common, and "atcgn" brings in
        // n, which is not a base.
        const std::string& letters = kAlphabets[random() % 5];
        auto pick = [&] { return letters[random() % letters.size()]; };
        if (random() % 2 == 0) {
            for (int i = static_cast<int>(random() % 12); i > 0; --i) text += pick();
        } else {
            std::string unit;
            for (int i = 1 + static_cast<int>(random() % 4); i > 0; --i) unit += pick();
            for (int i = static_cast<int>(random() % 9); i > 0; --i) text += unit;
            // Sometimes adds a partial unit, so runs end part-way through a unit.
            if (random() % 3 == 0) text += unit.substr(0, random() % unit.size());
        }
    }
    // Cuts the text to the exact length, which can cut a run short.
    text.resize(length);
    return text;
}

TEST(SimpleRepeatsTest, OnePassFindsWhatTheMotifSearchFinds) {
    std::mt19937 random(13);
    size_t hits = 0;
    size_t stretches = 0;
    for (int round = 0; round < 400; ++round) {
        const std::string dna = RunRichText(random, 1 + random() % 300);
        SCOPED_TRACE(round);
        const SimpleRepeatResult result = SimpleRepeats(dna, AllClasses(), Quiet());
        ExpectSame(result, Reference(dna, AllClasses()), dna);
        for (const auto& found : result.classes) hits += found.size();
        stretches += result.stretches.size();
    }
    // The comparison covers many hits and stretches, not only empty results.
    EXPECT_GT(hits, 1000u);
    EXPECT_GT(stretches, 100u);
}

TEST(SimpleRepeatsTest, RandomBasesAreScannedInSteps) {
    std::mt19937 random(7);
    std::string dna;
    for (int i = 0; i < 5000; ++i) dna += "atcg"[random() % 4];
    // Random bases are mostly rich, so the scan takes its jumps. The 30 a's make a low region to
    // cross.
    dna.insert(2000, std::string(30, 'a'));
    ExpectSame(SimpleRepeats(dna, AllClasses(), Quiet()), Reference(dna, AllClasses()), dna);
}

struct HitCase {
    const char* name;
    std::string dna;
    int32_t unitLength;
    std::vector<std::pair<std::string, int32_t>> hits;  // label and position, in order
};

TEST(SimpleRepeatsTest, MicrosatelliteCases) {
    // Flanks that end and start with letters no run below continues into.
    const std::string left = "gcatgcttgc";
    const std::string right = "gcatgcttgc";
    const HitCase cases[] = {
        {"ten a's at the start", std::string(10, 'a') + right, 1, {{"(a)10", 1}}},
        {"five a's are no run", std::string(5, 'a') + right, 1, {}},
        {"seven at pairs, listed under at and ta",
         left + "atatatatatatat" + right,
         2,
         {{"(at)7", 11}, {"(ta)6", 12}}},
        {"four copies of a four-base unit", left + "aacgaacgaacgaacg" + right, 4, {}},
        {"five copies of a four-base unit",
         left + "aacgaacgaacgaacgaacg" + right,
         4,
         {{"(aacg)5", 11}}},
        {"a run that ends with the text", left + "cagcagcagcagcagcag", 3, {{"(cag)6", 11}}},
        {"two runs of one motif",
         "tgtgtgtgtgtgtc" + left + "tgtgtgtgtgtg",
         2,
         {{"(tg)6", 1}, {"(tg)6", 25}, {"(gt)6", 2}}},
    };
    for (const HitCase& c : cases) {
        // Low-complexity search is off, so only the unit classes are compared. Hits are read from
        // the class at unitLength - 1.
        const SimpleRepeatResult result = SimpleRepeats(c.dna, AllClasses(false), Quiet());
        std::vector<std::pair<std::string, int32_t>> found;
        for (const auto& hit : result.classes[static_cast<size_t>(c.unitLength - 1)]) {
            found.emplace_back(hit.Label(), hit.position);
        }
        EXPECT_EQ(found, c.hits) << c.name;
    }
}

TEST(SimpleRepeatsTest, UntickedClassesAreNotSearched) {
    SimpleRepeatOptions options;
    options.TwoBase = options.ThreeBase = options.FourBase = options.AdvanceRepeat = false;
    // OneBase is off by default, so with every class and the window scan off, nothing is found and
    // the result is not marked advanced.
    const auto result = SimpleRepeats("aaaaaaaaatatatatatatatat", options, Quiet());
    for (const auto& hits : result.classes) EXPECT_TRUE(hits.empty());
    EXPECT_FALSE(result.advanced);
}

TEST(SimpleRepeatsTest, LowComplexityCases) {
    const std::string rich = "acgtgcaatcgttagcctgatcaggtacatgcgatcctaagtcc";
    struct Case {
        const char* name;
        std::string dna;
        size_t stretches;
        bool lastWindow;
    };
    const Case cases[] = {
        {"22 letters of one dinucleotide", rich + std::string(11 * 2, ' ') + rich, 1, false},
        {"a short sequence has no windows", "atatatatatatatat", 0, false},
        {"a low run that reaches the end", rich + "atatatatatatatatatatatatatat", 1, true},
        {"rich text only", rich + rich, 0, false},
    };
    for (Case c : cases) {
        for (size_t i = 0; i < c.dna.size(); ++i) {
            // The spaces become a and t by index parity, which makes 22 letters of one
            // dinucleotide between two rich 44-letter stretches.
            if (c.dna[i] == ' ') c.dna[i] = i % 2 ? 't' : 'a';
        }
        const auto result = SimpleRepeats(c.dna, AllClasses(), Quiet());
        EXPECT_TRUE(result.advanced);
        EXPECT_EQ(result.stretches.size(), c.stretches) << c.name;
        EXPECT_EQ(result.lastWindow.has_value(), c.lastWindow) << c.name;
        ExpectSame(result, Reference(c.dna, AllClasses()), c.dna);
    }
}

TEST(SimpleRepeatsTest, StretchAtTheEndEndsAtTheLastLetter) {
    const std::string dna = "acgtgcaatcgttagcctgatcagg" + std::string(30, 'a');
    const auto result = SimpleRepeats(dna, AllClasses(), Quiet());
    ASSERT_FALSE(result.stretches.empty());
    const auto& last = result.stretches.back();
    // A stretch reaching the end has its last letter as its end. The last window starts 17 before
    // the end and its end field holds 18.
    EXPECT_EQ(last.end, static_cast<int32_t>(dna.size()));
    EXPECT_EQ(last.letters, dna.substr(static_cast<size_t>(last.start - 1)));
    ASSERT_TRUE(result.lastWindow);
    EXPECT_EQ(result.lastWindow->start, static_cast<int32_t>(dna.size()) - 17);
    EXPECT_EQ(result.lastWindow->end, 18);
}

TEST(SimpleRepeatsTest, CancelStopsTheSearch) {
    base::NullProgress progress;
    progress.Cancel();
    // A progress cancelled beforehand makes even a 4-letter search throw OperationCancelled.
    EXPECT_THROW(SimpleRepeats("acgt", AllClasses(), progress), base::OperationCancelled);
}

}  // namespace
}  // namespace amplora::repeats
