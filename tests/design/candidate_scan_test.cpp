/*
 * Tests the side scanner. ScanCandidates fills a PrimerCandidate vector from a SideSettings and a
 * ScanPlacement, ScanCorrections lists the boxes it corrects, AutoDetectCandidates relaxes floors
 * and scans again, and SortCandidates orders a list. Each test starts from Permissive settings
 * over seeded random DNA, narrows one filter, and checks the lengths, end bases, positions or
 * order of what comes back. Direct places a region as a forward scan over its full length.
 */
#include "design/candidate_scan.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "design/candidate_scan_sort.hpp"
#include "design/design_sides.hpp"
#include "seq/alphabet.hpp"
#include "support/random_dna.hpp"

namespace amplora::design {
namespace {

using amplora::testing::RandomDna;

// Settings under which almost every window of random DNA passes: every test below narrows
// one filter at a time.
settings::SideSettings Permissive(const std::string& region) {
    settings::SideSettings s;
    s.MinTm10 = 15;
    s.MaxTm10 = 60;
    s.MinTm = 35;
    s.MaxTm = 90;
    s.MinCG = 15;
    s.MaxCG = 90;
    // With the dimer and copy tests off, they cannot remove windows that the individual tests
    // expect to see.
    s.DimerTest = false;
    s.Limit = 10000;
    s.CopyTest = false;
    // Position order makes scans comparable prefix by prefix, as the Limit test does.
    s.SortType = settings::CandidateOrder::Position;
    s.MinQuality = 0;
    // Equal minimum and maximum of 20 make every candidate a 20-base window.
    s.MinLength = 20;
    s.MaxLength = 20;
    s.nAl = 7;
    s.nb5 = 10;
    // A mask of nnn leaves the last three bases unrestricted, as the clamp test below checks.
    s.ClampMask = "nnn";
    s.Overlap = true;
    s.LowComplexity = true;
    // Here the scanned text equals the design sequence; the reversed-strand test sets Dna to the
    // forward text separately.
    s.Dna = region;
    s.Region = region;
    return s;
}

ScanPlacement Direct(const std::string& region) {
    // The placement starts at base 1, spans the whole region, is not reversed, and leaves its last
    // member empty.
    return {1, static_cast<int32_t>(region.size()), false, {}};
}

std::vector<PrimerCandidate> Scan(const settings::SideSettings& s, const ScanPlacement& placement) {
    std::vector<PrimerCandidate> out;
    ScanCandidates(s, placement, out);
    return out;
}

size_t ShortestLength(const std::vector<PrimerCandidate>& candidates) {
    // Returns SIZE_MAX for an empty list, so callers assert the list is non-empty first.
    size_t shortest = SIZE_MAX;
    for (const auto& c : candidates) shortest = std::min(shortest, c.Sequence.size());
    return shortest;
}

TEST(CandidateScanTest, RegionShorterThanMinimalLengthGivesNothing) {
    // Nineteen bases cannot hold one 20-base window, so the scan yields nothing.
    std::string region = RandomDna(1, 19);
    EXPECT_TRUE(Scan(Permissive(region), Direct(region)).empty());
}

// Minima of 12 to 14 are raised to 18, while 15 to 17 stand; for example, MinLength 13 gives
// 18-base candidates as the shortest.
TEST(CandidateScanTest, MinimalLengthsBelowFifteenAreScannedAsEighteen) {
    const std::string region = RandomDna(2, 400);
    struct Case {
        int32_t minLength;
        size_t scanned;
    };
    for (Case c :
         {Case{12, 18}, Case{13, 18}, Case{14, 18}, Case{15, 15}, Case{16, 16}, Case{17, 17}}) {
        settings::SideSettings s = Permissive(region);
        s.MinLength = c.minLength;
        // Because the maximum equals the minimum, 18-base windows can appear only if the scan also
        // raises the maximum past the corrected minimum.
        s.MaxLength = c.minLength;
        auto found = Scan(s, Direct(region));
        ASSERT_FALSE(found.empty()) << c.minLength;
        EXPECT_EQ(ShortestLength(found), c.scanned) << c.minLength;
    }
}

TEST(CandidateScanTest, MinimaAboveTheirMaximaWidenTheMaxima) {
    const std::string region = RandomDna(3, 600);
    // Each range would admit nothing as entered; widened, it admits candidates.
    std::vector<void (*)(settings::SideSettings&)> narrowings = {
        [](settings::SideSettings& s) { s.MinTm10 = 30, s.MaxTm10 = 10; },  // 30..40
        [](settings::SideSettings& s) { s.MinTm = 55, s.MaxTm = 20; },      // 55..70
        [](settings::SideSettings& s) { s.MinCG = 45, s.MaxCG = 20; },      // 45..60
    };
    for (auto narrow : narrowings) {
        settings::SideSettings s = Permissive(region);
        narrow(s);
        EXPECT_FALSE(Scan(s, Direct(region)).empty());
    }
    settings::SideSettings s = Permissive(region);
    s.MinLength = 20;
    s.MaxLength = 5;
    // A minimum of 20 over a maximum of 5 is widened, so candidates of at most 21 bases come back.
    for (const auto& c : Scan(s, Direct(region))) EXPECT_LE(c.Sequence.size(), 21u);
}

// The corrections the scan makes come back as notes naming the side's box, so that a caller
// can tell the user; what the scan takes as given gives none.
TEST(CandidateScanTest, CorrectionsAreReportedForTheSideTheyBelongTo) {
    const std::string region = RandomDna(4, 300);
    const struct {
        const char* why;
        void (*change)(settings::SideSettings&);
        settings::Side side;
        std::vector<settings::Correction> expected;
    } cases[] = {
        {"as given", [](settings::SideSettings&) {}, settings::Side::Left, {}},
        {"3'-end Tm below its floor",
         [](settings::SideSettings& s) { s.MinTm10 = 8; },
         settings::Side::Left,
         {{"LminTm10Text", "8", "15"}}},
        {"Tm below its floor, right side",
         [](settings::SideSettings& s) { s.MinTm = 12.5; },
         settings::Side::Right,
         {{"RminTmText", "12.5", "35"}}},
        {"a length below 15 and the maximum it passes",
         [](settings::SideSettings& s) { s.MinLength = 13, s.MaxLength = 16; },
         settings::Side::Left,
         {{"LminLenText", "13", "18"}, {"LmaxLenText", "16", "19"}}},
        {"a minimum above its maximum",
         [](settings::SideSettings& s) { s.MinCG = 50, s.MaxCG = 40; },
         settings::Side::Left,
         {{"LmaxCGText", "40", "65"}}},
    };
    // Each case changes one box on permissive settings and compares the notes in order, field by
    // field.
    for (const auto& c : cases) {
        settings::SideSettings s = Permissive(region);
        c.change(s);
        // Notes carry the box name with the prefix of the side passed in (L or R), the text as
        // typed, and the text applied. For example, 12.5 stays "12.5", and 13 over 16 gives the
        // two notes 13→18 and 16→19.
        const std::vector<settings::Correction> notes = ScanCorrections(s, c.side);
        ASSERT_EQ(notes.size(), c.expected.size()) << c.why;
        for (size_t i = 0; i < notes.size(); ++i) {
            EXPECT_EQ(notes[i].box, c.expected[i].box) << c.why;
            EXPECT_EQ(notes[i].typed, c.expected[i].typed) << c.why;
            EXPECT_EQ(notes[i].applied, c.expected[i].applied) << c.why;
        }
    }
}

TEST(CandidateScanTest, LimitStopsTheScanBeforeSorting) {
    const std::string region = RandomDna(4, 800);
    settings::SideSettings s = Permissive(region);
    auto all = Scan(s, Direct(region));
    ASSERT_GT(all.size(), 5u);
    // With Limit 5 the scan stops after the first five accepted windows in position order.
    s.Limit = 5;
    auto firstFive = Scan(s, Direct(region));
    ASSERT_EQ(firstFive.size(), 5u);
    // The limited scan must equal the first five of the full scan, which shows that it stopped
    // rather than picked.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(firstFive[i].Sequence, all[i].Sequence);

    // Sorting by quality is applied after the limit, so it can only reorder those same five
    // windows.
    s.SortType = settings::CandidateOrder::Quality;
    auto byQuality = Scan(s, Direct(region));
    // Multisets compare the five as bags, because sorting changes their order and random DNA may
    // repeat a sequence.
    std::multiset<std::string> expected, got;
    for (size_t i = 0; i < 5; ++i) {
        expected.insert(all[i].Sequence);
        got.insert(byQuality[i].Sequence);
        if (i > 0) {
            // Within the five, quality must never rise from one candidate to the next.
            EXPECT_GE(byQuality[i - 1].Quality, byQuality[i].Quality);
        }
    }
    EXPECT_EQ(got, expected);
}

TEST(CandidateScanTest, DegenerateBaseRejectsOnlyAtTheThreePrimeEnd) {
    std::string region = RandomDna(5, 600);
    // Every 37th base from index 30 becomes n, so many 20-base windows hold one inside them.
    for (size_t i = 30; i < region.size(); i += 37) region[i] = 'n';
    auto found = Scan(Permissive(region), Direct(region));
    bool internalDegenerate = false;
    for (const auto& c : found) {
        EXPECT_NE(c.Sequence.back(), 'n');
        internalDegenerate |= c.Sequence.find('n') != std::string::npos;
    }
    // This guards against a filter that rejects every window containing n, rather than only those
    // ending in n.
    EXPECT_TRUE(internalDegenerate);
}

TEST(CandidateScanTest, ClampMaskLimitsTheLastThreeBasesUnlessItHoldsNnn) {
    const std::string region = RandomDna(6, 1500);
    settings::SideSettings s = Permissive(region);
    // The first group of the mask fixes the last three bases; in the second scan an added nnn
    // group lifts that restriction.
    s.ClampMask = "ccg <-";
    auto clamped = Scan(s, Direct(region));
    ASSERT_FALSE(clamped.empty());
    for (const auto& c : clamped) EXPECT_EQ(c.Sequence.substr(c.Sequence.size() - 3), "ccg");

    s.ClampMask = "ccg nnn <-";
    auto free = Scan(s, Direct(region));
    EXPECT_TRUE(std::any_of(free.begin(), free.end(), [](const PrimerCandidate& c) {
        return c.Sequence.substr(c.Sequence.size() - 3) != "ccg";
    }));
}

TEST(CandidateScanTest, LowComplexityFilterNeedsItsBoxAndAMaskWithoutNnn) {
    // A tandem repeat scores far below the threshold. The filter scores one window in 11 and
    // skips the 10 after a rejected one; the windows between two checks are not scored.
    std::string region;
    while (region.size() < 240) region += "gacgtc";
    struct Case {
        std::string mask;
        bool lowComplexityBox;
        bool filtered;
    };
    for (const Case& c : {Case{"ssw wss sws <-", true, true}, Case{"nnn <-", true, false},
                          Case{"gtc <-", false, false}}) {
        settings::SideSettings s = Permissive(region);
        s.ClampMask = c.mask;
        s.LowComplexity = c.lowComplexityBox;
        auto found = Scan(s, Direct(region));
        ASSERT_FALSE(found.empty()) << c.mask;
        // A first candidate past position 11 means the early windows were scored, rejected and
        // skipped. Without the filter, a window near the start passes.
        EXPECT_EQ(found.front().Position > 11, c.filtered) << c.mask;
    }
}

TEST(CandidateScanTest, OverlappingNeighboursKeepTheBetterQuality) {
    const std::string dna = RandomDna(7, 900);
    for (bool reversed : {false, true}) {
        // For the reversed run the region is the anti-reverse of dna, while Dna and the placement
        // still describe the forward text.
        std::string region = reversed ? seq::StrandConvert(dna, seq::kAntiReverse) : dna;
        ScanPlacement placement{1, static_cast<int32_t>(dna.size()), reversed, {}};
        settings::SideSettings s = Permissive(region);
        s.Dna = dna;
        s.MaxLength = 22;
        auto all = Scan(s, placement);
        s.Overlap = false;
        auto thinned = Scan(s, placement);
        // Turning Overlap off must drop some candidates, and every one it keeps must also be in
        // the full scan at the same position.
        ASSERT_LT(thinned.size(), all.size());
        ASSERT_FALSE(thinned.empty());
        for (const auto& kept : thinned) {
            EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const PrimerCandidate& c) {
                return c.Sequence == kept.Sequence && c.Position == kept.Position;
            }));
        }
        for (size_t i = 1; i < thinned.size(); ++i) {
            // No kept candidate's EndPosition lies past the next one's Position, in either
            // orientation.
            EXPECT_LE(thinned[i - 1].EndPosition(), thinned[i].Position) << reversed;
        }
    }
}

// In SnpMode every candidate is a suffix of the 24-base region, so lengths 20 to 23 start at
// positions 5 to 2.
TEST(CandidateScanTest, SnpScanEndsEveryCandidateOnTheRegionsLastBase) {
    const std::string region = RandomDna(8, 24);
    settings::SideSettings s = Permissive(region);
    s.SnpMode = true;
    s.MaxLength = 23;
    auto found = Scan(s, Direct(region));
    ASSERT_FALSE(found.empty());
    for (const auto& c : found) {
        EXPECT_EQ(c.EndPosition(), 24);
        EXPECT_EQ(region.substr(static_cast<size_t>(c.Position - 1)), c.Sequence);
    }
}

TEST(CandidateScanTest, AutoDetectionWithAllMinimaBelowTheirFloorsScansOnce) {
    const std::string region(300, 'a');  // every window holds a purine run: nothing passes
    settings::SideSettings s = Permissive(region);
    s.MinQuality = 5;
    s.MinTm = 25;
    s.MinTm10 = 15;
    s.MinCG = 20;
    std::vector<PrimerCandidate> out;
    // AutoDetectCandidates returns the number found and changes s in place, which the checks below
    // read back.
    EXPECT_EQ(AutoDetectCandidates(s, Direct(region), out), 0);
    // One relaxation, which set every floor: a second would have lowered them again.
    EXPECT_EQ(s.MinQuality, 9);
    EXPECT_EQ(s.MinTm, 30);
    EXPECT_EQ(s.MinTm10, 20);
    EXPECT_EQ(s.MinCG, 30);
    EXPECT_EQ(s.ClampMask, "nnn");
}

// Quality sorts high to low, Position low to high, and Tm10 here is equal throughout, so that
// order keeps the input. Ties keep input order: B and D at 90 stay B then D, and A and C at 80
// stay A then C.
TEST(CandidateScanTest, SortOrdersByTheChosenKeyAndNeverSwapsEqualKeys) {
    auto make = [](std::string name, int32_t quality, int32_t position, float tm10) {
        PrimerCandidate c;
        c.Sequence = std::move(name);
        c.Quality = quality;
        c.Position = position;
        c.Tm10 = tm10;
        return c;
    };
    struct Case {
        settings::CandidateOrder order;
        std::string expected;
    };
    for (const Case& c : {Case{settings::CandidateOrder::Quality, "BDACE"},
                          Case{settings::CandidateOrder::Position, "EBCDA"},
                          Case{settings::CandidateOrder::Tm10, "ABCDE"}}) {
        std::vector<PrimerCandidate> list = {make("A", 80, 50, 40), make("B", 90, 20, 40),
                                             make("C", 80, 30, 40), make("D", 90, 40, 40),
                                             make("E", 70, 10, 40)};
        SortCandidates(list, c.order);
        std::string order;
        for (const auto& p : list) order += p.Sequence;
        EXPECT_EQ(order, c.expected) << static_cast<int>(c.order);
    }
}

}  // namespace
}  // namespace amplora::design
