/*
 * Tests ComplexityScan against hand-worked cases and against ReferenceScan, a brute-force version
 * run on random runs-heavy DNA. ReferenceScan shows the rule. From a 1-based start p, it finds the
 * first occurrence at or after p of each of the 4^k k-mers over acgt. The latest of these starts,
 * m, ends a window that runs from p to m + k - 1. The next search begins at m + 2, and the scan
 * goes on while at least 17 characters lie past the previous m.
 */
#include "seq/complexity_scan.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace amplora::seq {

// ElementsAreArray compares windows with this, by start and length only. PrintTo makes a failure
// show each window as {start, length}.
bool operator==(const ComplexityWindow& a, const ComplexityWindow& b) {
    return a.start == b.start && a.length == b.length;
}

void PrintTo(const ComplexityWindow& w, std::ostream* os) {
    *os << "{" << w.start << ", " << w.length << "}";
}

namespace {

// Straightforward scan: searches every k-mer afresh from each window start.
std::vector<ComplexityWindow> ReferenceScan(const std::string& dna, int k) {
    // Each pass appends every base to every string, giving all 4^k k-mers in acgt order.
    std::vector<std::string> kmers{""};
    for (int i = 0; i < k; ++i) {
        std::vector<std::string> longer;
        for (const auto& w : kmers)
            for (char b : std::string("acgt")) longer.push_back(w + b);
        kmers = longer;
    }
    std::vector<ComplexityWindow> windows;
    long p = 1, e = 0;
    // e is the start of the previous window's latest k-mer, 0 before the first window. Fewer than
    // 17 characters past it ends the scan.
    while (static_cast<long>(dna.size()) - e >= 17) {
        long m = 0;
        for (const auto& w : kmers) {
            // p is 1-based, so the search begins at index p - 1, and m stores a 1-based start. A
            // k-mer that never occurs leaves m alone, and only a text with no k-mer at all leaves
            // m at 0.
            size_t at = dna.find(w, static_cast<size_t>(p - 1));
            if (at != std::string::npos) m = std::max(m, static_cast<long>(at) + 1);
        }
        if (m == 0) break;
        // For 20 a's with k = 2, only aa is found. The windows are {1, 2}, {3, 2} and {5, 2},
        // after which 20 - 5 = 15 is below 17.
        windows.push_back({static_cast<int32_t>(p), static_cast<int32_t>(m - p + k)});
        e = m;
        p = m + 2;
    }
    return windows;
}

}  // namespace

TEST(ComplexityScan, HandWorkedCases) {
    const struct {
        std::string dna;
        int k;
        std::vector<ComplexityWindow> windows;
    } cases[] = {
        {"acgtacgtacgtacgtacgt", 2, {{1, 5}}},
        {std::string(20, 'a'), 2, {{1, 2}, {3, 2}, {5, 2}}},
        {"acgt" + std::string(16, 'a'), 1, {{1, 4}}},
        {std::string(16, 'a'), 2, {}},  // shorter than 17: no window
        {std::string(20, 'n'), 2, {}},  // no k-mer at all
        {"acgtacgtacgtacgtacgt", 4, {}},
        {"acgtacgtacgtacgtacgt", 0, {}},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(ComplexityScan(c.dna, c.k), ::testing::ElementsAreArray(c.windows))
            << c.dna << " k=" << c.k;
    }
}

TEST(ComplexityScan, AgreesWithStraightforwardSearch) {
    std::mt19937 random(7);
    const std::string letters = "acgtacgtacgtn";
    for (int round = 0; round < 60; ++round) {
        // Lengths run from 0 to 299 and include n. Each later letter copies the previous one two
        // times in three.
        std::string dna(static_cast<size_t>(random() % 300), 'a');
        // Runs of one letter make long, low-complexity windows.
        for (size_t i = 0; i < dna.size(); ++i) {
            dna[i] = (i > 0 && random() % 3 != 0) ? dna[i - 1] : letters[random() % letters.size()];
        }
        for (int k = 1; k <= 3; ++k) {
            EXPECT_THAT(ComplexityScan(dna, k), ::testing::ElementsAreArray(ReferenceScan(dna, k)))
                << dna << " k=" << k;
        }
    }
}

}  // namespace amplora::seq
