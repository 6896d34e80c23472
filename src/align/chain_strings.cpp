/*
 * Turns seed strings (matching stretches at `start1` in `call.a` and `start2` in `call.b`,
 * 1-based) into gapped alignment records. DropContained first drops each string lying, within
 * `filterLength`, inside a string at least as long, by negating its length and removing it from
 * `order`. ChainStrings then takes each string still longer than `filterLength` as a chain head
 * and keeps adding the lowest-indexed later string within `maxGap` on both sides, trimming
 * overlaps. It builds and scores a record once the chain reaches `minLength` columns. Both
 * functions share `order`, which indexes the same `strings`; strings used in a chain get length 0
 * so later heads skip them.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "align/engine_parts.hpp"
#include "align/score_tables.hpp"
#include "align/string_order.hpp"

namespace amplora::align::detail {
namespace {

// Letters start .. start + length - 1 (1-based) of `text`, clipped to the text.
std::string_view Slice(std::string_view text, int64_t start, int64_t length) {
    // In text "acgt", start 3 with length 5 gives "gt" and start 0 with length 2 gives "a"; an
    // empty text always gives an empty slice.
    const int64_t size = static_cast<int64_t>(text.size());
    const int64_t first = std::clamp<int64_t>(start, 1, size + 1);
    const int64_t last = std::clamp<int64_t>(start + length, first, size + 1);
    return text.substr(static_cast<size_t>(first - 1), static_cast<size_t>(last - first));
}

// Takes the overlap with the tail off the start of `next`: afterwards one gap is 0 and the
// other counts every letter between the two strings on its side.
void TrimOverlap(SeedString& next, int64_t& gap1, int64_t& gap2) {
    // A negative gap is an overlap on that side, and the larger overlap is cut from `next`. With
    // gap1 -3 and gap2 2, `next` moves 3 letters on and gap2 becomes 5. With gap1 -5 and gap2 -2
    // the result is gap1 0 and gap2 3, and equal overlaps leave both gaps 0.
    int64_t d = 0;
    if (gap1 < 0 && gap2 < 0 && gap1 == gap2) {
        d = -gap1;
        gap1 = gap2 = 0;
    } else if (gap1 < 0 && (gap2 > 0 || (gap2 < 0 && gap1 < gap2))) {
        d = -gap1;
        gap1 = 0;
        gap2 += d;
    } else if (gap2 < 0 && (gap1 > 0 || (gap1 < 0 && gap2 < gap1))) {
        d = -gap2;
        gap2 = 0;
        gap1 += d;
    }
    next.start1 += d;
    next.start2 += d;
    next.length -= d;
}

// One string of a chain as its record shows it: the letters between it and the string before
// on each side (the shorter side padded with "-" in front of them), then its own letters.
struct ChainLink {
    // The views point into `call.a` and `call.b`; with pad1 "ac" and pad2 empty the pad is 2 and
    // side 2 gets "--".
    std::string_view pad1, pad2, seq1, seq2;
    size_t PadLength() const { return std::max(pad1.size(), pad2.size()); }
};

// The match line and similarity of a record whose rows are filled in.
void Score(AlignVariant variant, AlignRecord& record) {
    // For protein, a score of 4 or more is "|" worth 1, a score from 0 to 3 is ":" worth 0.5, and
    // a negative score is blank. For DNA, equal letters are "|" worth 1, and otherwise a
    // similarity above 0.4 is ":" worth that value. With 10 columns, 8 equal and one ":" at 0.5,
    // Similarity is 0.85.
    const std::string& seq1 = record.Seq1;
    const std::string& seq2 = record.Seq2;
    record.Match.assign(seq1.size(), ' ');
    float sum = 0;
    for (size_t c = 0; c < seq1.size(); ++c) {
        const char x = seq1[c];
        const bool hasY = c < seq2.size();
        const char y = hasY ? seq2[c] : '\0';
        if (variant == AlignVariant::Protein) {
            const int v = hasY ? ProteinScore(x, y) : -1;
            if (v >= 0) {
                record.Match[c] = v >= 4 ? '|' : ':';
                sum += v >= 4 ? 1.0f : 0.5f;
            }
        } else if (hasY && x == y) {
            record.Match[c] = '|';
            sum += 1;
        } else {
            const float v = hasY ? BaseSimilarity(y, x) : 0.0f;
            if (v > 0.4) {
                record.Match[c] = ':';
                sum += v;
            }
        }
    }
    record.Similarity = seq1.empty() ? 0.0f : sum / static_cast<float>(seq1.size());
}

}  // namespace

void DropContained(std::vector<SeedString>& strings, StringOrder& order, int64_t filterLength) {
    const int64_t f = filterLength;
    for (size_t i = 0; i < strings.size(); ++i) {
        const SeedString s = strings[i];
        if (s.length <= f) continue;
        // The test accepts another string at least as long whose side-2 span covers this one's
        // within `f` letters. With f 2, s at start2 10 length 20 lies inside o at start2 11 length
        // 20, because 9 ≤ 10 and 30 ≤ 33.
        const bool inside = order.Visit(StringOrder::kGone, s.start1 + f, s.start1 + s.length - f,
                                        [&](size_t j, const SeedString& o) {
                                            return j != i && s.length <= o.length &&
                                                   o.start2 - f <= s.start2 &&
                                                   s.start2 + s.length <= o.start2 + o.length + f;
                                        });
        if (inside) {
            // A negated length is at most `f` for f ≥ 0, so ChainStrings never takes this string
            // as a head.
            strings[i].length = -s.length;
            order.Remove(i);
        }
    }
}

void ChainStrings(const EngineCall& call, std::vector<SeedString>& strings, StringOrder& order,
                  int64_t maxGap, int64_t minLength, std::vector<AlignRecord>& results) {
    const int64_t f = call.filterLength;
    std::vector<ChainLink> links;
    for (size_t i = 0; i < strings.size(); ++i) {
        if (strings[i].length <= f) continue;
        // Copied because the head's length is set to 0 once the chain moves on.
        const SeedString head = strings[i];
        links.assign(1, {{},
                         {},
                         Slice(call.a, head.start1, head.length),
                         Slice(call.b, head.start2, head.length)});
        int64_t columns = static_cast<int64_t>(links[0].seq1.size());
        order.Remove(i);
        size_t tail = i;
        size_t scanned = i;
        for (;;) {
            const SeedString t = strings[tail];
            const int64_t end1 = t.start1 + t.length;
            const int64_t end2 = t.start2 + t.length;
            size_t next = strings.size();
            // A candidate must come after the last string taken and start on side 2 after the
            // tail's start and within `maxGap` of its end. It must also reach past that end, and
            // the lowest index wins. The callback returns false so every string in range is looked
            // at.
            order.Visit(t.start1 + 1, end1 + maxGap, end1 + 1, [&](size_t j, const SeedString& s) {
                if (j > scanned && j < next && s.start2 > t.start2 && s.start2 <= end2 + maxGap &&
                    s.start2 + s.length > end2) {
                    next = j;
                }
                return false;
            });
            if (next == strings.size()) break;
            order.Remove(next);
            scanned = next;
            SeedString& s = strings[next];
            int64_t gap1 = s.start1 - end1;
            int64_t gap2 = s.start2 - end2;
            TrimOverlap(s, gap1, gap2);
            // `s` is a reference, so the trimmed length stays; a string left too short is skipped
            // for good, while `scanned` moves past it.
            if (s.length <= f) continue;
            const ChainLink link{gap1 > 0 ? Slice(call.a, s.start1 - gap1, gap1) : "",
                                 gap2 > 0 ? Slice(call.b, s.start2 - gap2, gap2) : "",
                                 Slice(call.a, s.start1, s.length),
                                 Slice(call.b, s.start2, s.length)};
            columns += static_cast<int64_t>(link.PadLength() + link.seq1.size());
            links.push_back(link);
            // Each linked string and the final tail are set to 0 so no later head starts inside
            // this chain.
            strings[tail].length = 0;
            tail = next;
        }
        strings[tail].length = 0;
        // Most chains are too short to report: their rows are never written.
        if (static_cast<int32_t>(columns) < minLength) continue;
        AlignRecord record;
        record.Start1 = static_cast<int32_t>(head.start1);
        record.Start2 = static_cast<int32_t>(head.start2);
        record.Seq1.reserve(static_cast<size_t>(columns));
        record.Seq2.reserve(static_cast<size_t>(columns));
        for (const ChainLink& link : links) {
            // Each link puts "-" in front of the shorter gap side, then the gap letters, then the
            // string letters, so both rows always have the same length.
            record.Seq1.append(link.PadLength() - link.pad1.size(), '-').append(link.pad1);
            record.Seq2.append(link.PadLength() - link.pad2.size(), '-').append(link.pad2);
            record.Seq1.append(link.seq1);
            record.Seq2.append(link.seq2);
        }
        record.Length = static_cast<int32_t>(record.Seq1.size());
        Score(call.variant, record);
        results.push_back(std::move(record));
    }
}

}  // namespace amplora::align::detail
