#include "repeats/simple_repeats.hpp"

#include <bit>

#include "repeats/elapsed_time.hpp"
#include "repeats/motif_table.hpp"
#include "seq/base_code.hpp"

namespace amplora::repeats {
namespace {

constexpr int64_t kWindow = 18;      // letters of an advanced-search window
constexpr int32_t kLowTriplets = 9;  // fewer different triplets make a low window
constexpr int32_t kJumpTriplets = 11;
constexpr int64_t kJump = 9;
constexpr int32_t kLongRun = 4;  // a run of more low windows is reported
constexpr int64_t kCancelStride = 1 << 20;

// The search state of every motif: its hits so far and where its next search starts (0-based).
struct MotifSearch {
    std::vector<std::vector<SimpleRepeatHit>> hits;
    std::vector<int64_t> nextStart;
};

// A maximal stretch [first, last] (0-based) in which every letter equals the one `period`
// letters on. Each motif of that period whose unit starts at some phase of the stretch gets
// one hit: its first copy at or after the motif's next start, extended to the stretch's end,
// provided the motif's whole length still fits.
void TakeStretch(std::string_view dna, int64_t first, int64_t last, int32_t period,
                 MotifSearch& search) {
    const int64_t motifLength = static_cast<int64_t>(period) * MotifUnitCount(period);
    for (int64_t phase = 0; phase < period; ++phase) {
        const int64_t phaseStart = first + phase;
        if (phaseStart + motifLength - 1 > last) break;
        const int32_t motif = MotifIndex(dna.substr(static_cast<size_t>(phaseStart), period));
        if (motif < 0) continue;
        int64_t p = phaseStart;
        const int64_t next = search.nextStart[static_cast<size_t>(motif)];
        if (p < next) p += (next - p + period - 1) / period * period;
        if (p + motifLength - 1 > last) continue;
        const int64_t units = (last - p + 1) / period;
        search.hits[static_cast<size_t>(motif)].push_back(
            {motif, static_cast<int32_t>(p + 1), static_cast<int32_t>(units)});
        // A one-base motif searches on one letter past the letter that ended its run.
        search.nextStart[static_cast<size_t>(motif)] =
            period == 1 ? p + units + 1 : p + units * period;
    }
}

// Finds every maximal periodic stretch of `period` long enough for a motif, in order.
void SearchPeriod(std::string_view dna, int32_t period, MotifSearch& search,
                  const base::Progress& progress) {
    const int64_t length = static_cast<int64_t>(dna.size());
    const int64_t motifLength = static_cast<int64_t>(period) * MotifUnitCount(period);
    int64_t i = 0;
    while (i + period < length) {
        if (i % kCancelStride == 0) base::ThrowIfCancelled(progress);
        if (dna[static_cast<size_t>(i)] != dna[static_cast<size_t>(i + period)]) {
            ++i;
            continue;
        }
        const int64_t first = i;
        while (i + period < length &&
               dna[static_cast<size_t>(i)] == dna[static_cast<size_t>(i + period)]) {
            ++i;
        }
        const int64_t last = i - 1 + period;
        if (last - first + 1 >= motifLength) TakeStretch(dna, first, last, period, search);
    }
}

// The 6-bit code of each triplet start (0-based), -1 where a letter is not a, c, g, t.
std::vector<int8_t> TripletCodes(std::string_view dna) {
    std::vector<int8_t> codes(dna.size() >= 3 ? dna.size() - 2 : 0, -1);
    for (size_t i = 0; i < codes.size(); ++i) {
        const int x = seq::BaseCode(dna[i]);
        const int y = seq::BaseCode(dna[i + 1]);
        const int z = seq::BaseCode(dna[i + 2]);
        if ((x | y | z) >= 0) codes[i] = static_cast<int8_t>(x * 16 + y * 4 + z);
    }
    return codes;
}

// The number of different triplets of a, c, g, t in the window starting at `start` (1-based).
int32_t WindowTriplets(const std::vector<int8_t>& codes, int64_t start) {
    uint64_t seen = 0;
    for (int64_t k = start - 1; k < start - 1 + kWindow - 2; ++k) {
        const int8_t code = codes[static_cast<size_t>(k)];
        if (code >= 0) seen |= uint64_t{1} << code;
    }
    return std::popcount(seen);
}

ComplexityStretch Stretch(std::string_view dna, int64_t start, int64_t end) {
    return {static_cast<int32_t>(start), static_cast<int32_t>(end),
            std::string(
                dna.substr(static_cast<size_t>(start - 1), static_cast<size_t>(end - start + 1)))};
}

// The advanced search: windows i = 1 .. L − 17 with a run counter of low windows.
void AdvancedSearch(std::string_view dna, SimpleRepeatResult& result,
                    const base::Progress& progress) {
    const int64_t length = static_cast<int64_t>(dna.size());
    const int64_t lastStart = length - (kWindow - 1);
    if (lastStart < 1) return;
    const std::vector<int8_t> codes = TripletCodes(dna);
    int64_t run = 0;
    int32_t triplets = 0;
    int64_t i = 1;
    for (; i <= lastStart; ++i) {
        if (i % kCancelStride == 0) base::ThrowIfCancelled(progress);
        triplets = WindowTriplets(codes, i);
        if (triplets >= kLowTriplets) {
            if (run > kLongRun) result.stretches.push_back(Stretch(dna, i - run, i + 17));
            run = 0;
        } else {
            ++run;
        }
        if (triplets > kJumpTriplets && i + kJump < lastStart) i += kJump;
    }
    // Here i = L − 16: the open run's stretch reaches the last letter.
    if (run > kLongRun) result.stretches.push_back(Stretch(dna, i - run, length));
    if (triplets < kLowTriplets) {
        result.lastWindow = Stretch(dna, lastStart, length);
        result.lastWindow->end = static_cast<int32_t>(kWindow);
    }
}

}  // namespace

bool SimpleRepeatOptions::ClassTicked(int32_t unitLength) const {
    switch (unitLength) {
        case 1:
            return OneBase;
        case 2:
            return TwoBase;
        case 3:
            return ThreeBase;
        case 4:
            return FourBase;
        default:
            return false;
    }
}

std::string SimpleRepeatHit::Label() const {
    std::string label = "(";
    label += MotifTable()[static_cast<size_t>(motif)].Unit();
    label += ')';
    label += std::to_string(units);
    return label;
}

int32_t SimpleRepeatHit::UnitLength() const {
    return MotifTable()[static_cast<size_t>(motif)].unitLength;
}

int64_t SimpleRepeatHit::End() const {
    return static_cast<int64_t>(position) + static_cast<int64_t>(units) * UnitLength() - 1;
}

SimpleRepeatResult SimpleRepeats(std::string_view dna, const SimpleRepeatOptions& options,
                                 const base::Progress& progress) {
    const ElapsedTime clock;
    SimpleRepeatResult result;
    result.length = static_cast<int64_t>(dna.size());
    const auto& table = MotifTable();
    MotifSearch search;
    search.hits.resize(table.size());
    search.nextStart.assign(table.size(), 0);
    for (int32_t period = 1; period <= 4; ++period) {
        if (!options.ClassTicked(period)) continue;
        base::ThrowIfCancelled(progress);
        SearchPeriod(dna, period, search, progress);
    }
    for (size_t motif = 0; motif < table.size(); ++motif) {
        auto& hits = result.classes[static_cast<size_t>(table[motif].unitLength - 1)];
        hits.insert(hits.end(), search.hits[motif].begin(), search.hits[motif].end());
    }
    if (options.AdvanceRepeat) {
        result.advanced = true;
        AdvancedSearch(dna, result, progress);
    }
    result.seconds = clock.Seconds();
    return result;
}

}  // namespace amplora::repeats
