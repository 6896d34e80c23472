/*
 * Recomputes local alignments the slow way, so that the engine's results can be compared with it.
 * After the inputs are normalised and the longer text is swapped to side 1, every word of side 2
 * is looked up in side 1. Each hit is extended forward and then backward into a string. The dense
 * arrays covA and covB record which string covers each letter, so later hits inside a covered
 * stretch are skipped. Strings enclosed by longer ones are then dropped, the rest are chained
 * along their diagonals within maxGap with '-' padding, and each chained record gets a match line
 * and a similarity.
 */
#include "align/plain_reference.hpp"

#include <utility>

#include "align/score_tables.hpp"
#include "seq/alphabet.hpp"

namespace amplora::align::testing {
namespace {

// A seed string with 1-based starts on both sides. A len of at most F marks it as dropped: it is
// negated when enclosed by another string and set to 0 once chained.
struct Str {
    int64_t s1, s2, len;
};

// Letter i (1-based) of a text, or the empty letter -1 past either end.
int At(const std::string& t, int64_t i) {
    // -1 can never equal a letter, since letters are read as unsigned char in 0..255.
    return i >= 1 && i <= static_cast<int64_t>(t.size()) ? static_cast<unsigned char>(t[i - 1])
                                                         : -1;
}

// A letter past either end scores 0, so a bridge never gains anything beyond the text.
float Sim(int a, int b) {
    if (a < 0 || b < 0) return 0;
    return BaseSimilarity(static_cast<char>(a), static_cast<char>(b));
}

int Prot(int a, int b) {
    if (a < 0 || b < 0) return 0;
    return ProteinScore(static_cast<char>(a), static_cast<char>(b));
}

// Positions outside the text are skipped, so a window that overhangs either end returns only the
// letters inside it.
std::string Mid(const std::string& t, int64_t start, int64_t len) {
    std::string out;
    for (int64_t i = start; i < start + len; ++i) {
        if (i >= 1 && i <= static_cast<int64_t>(t.size())) out.push_back(t[i - 1]);
    }
    return out;
}

}  // namespace

std::vector<AlignRecord> PlainLocalAlign(AlignVariant variant, int32_t minAlignLength,
                                         std::string first, std::string second,
                                         int32_t filterLength, int32_t wordSize,
                                         float similarityPercent, int32_t maxGap) {
    const bool pupy = variant == AlignVariant::PurPyr;
    const bool protein = variant == AlignVariant::Protein;
    std::vector<AlignRecord> out;
    // Out-of-range percentages fall back to 90; for example 150 and 10 both run as 90.
    if (similarityPercent > 100 || similarityPercent < 20) similarityPercent = 90;
    // For 90 the cut is 0.899 on DNA and 0.89 on purine/pyrimidine codes. A string is dropped when
    // (n - m) / n falls to the cut or below, where m gathers each mismatch's cost: with 26
    // letters, one full miss gives 25/26 and is kept, and three give 23/26 and are dropped.
    const double t = pupy ? (similarityPercent - 1.0) / 100 : (similarityPercent - 0.1) / 100;
    // Purine/pyrimidine seeds need at least 5 letters and fall back to 7; the other variants take
    // at least 2.
    int64_t K = wordSize;
    if (pupy) {
        if (K < 5) K = 7;
    } else if (K < 2) {
        K = 2;
    }
    int64_t F = filterLength;
    // The filter must exceed the word size; a filter of 5 with a word of 5 becomes 7.
    if (F <= K) F = K + 2;
    // From here on, side 1 is always the longer text; on equal sizes the original order is kept.
    if (first.size() < second.size()) std::swap(first, second);
    const std::string& A = first;
    const std::string& B = second;
    // Only seeding uses the reduced codes; extension and scoring read the raw letters of A and B.
    const std::string SA = pupy ? seq::PurPyrCode(A) : A;
    const std::string SB = pupy ? seq::PurPyrCode(B) : B;
    const bool self = SA == SB;
    const int64_t LA = static_cast<int64_t>(A.size());
    const int64_t LB = static_cast<int64_t>(B.size());
    // A side 2 of 15 letters with a filter of 15 gives F = 14, so the word loop bound LB - F - 1
    // is 0 and no word is tried.
    if (LB <= F) F = LB - 1;
    // A string's marks run from its start to start + len, at most LA + 1, which this size leaves
    // room for.
    std::vector<int32_t> covA(static_cast<size_t>(LA + F + 4 > 0 ? LA + F + 4 : 4), 0);
    std::vector<int32_t> covB(static_cast<size_t>(LB + F + 4 > 0 ? LB + F + 4 : 4), 0);
    std::vector<Str> list;
    // Outside purine/pyrimidine mode a pair counts as partial only above 0.4, so a transition at
    // 0.5 qualifies and 0.33 does not.
    const double pairThreshold = pupy ? 0.0 : 0.4;

    // Each word starts at least F + 1 letters before the end of side 2.
    for (int64_t p2 = 1; p2 <= LB - F - 1; ++p2) {
        const std::string W = SB.substr(static_cast<size_t>(p2 - 1), static_cast<size_t>(K));
        size_t found = SA.find(W, 0);
        while (found != std::string::npos) {
            const int64_t p1 = static_cast<int64_t>(found) + 1;
            if (p2 + F > LB || p1 + F > LA) break;
            // When both starting letters already lie in found strings, the hit adds nothing; the
            // next search starts at index p1, one past this hit.
            if (covA[p1] != 0 && covB[p2] != 0) {
                found = SA.find(W, static_cast<size_t>(p1));
                continue;
            }
            // For a text against itself, only hits right of the diagonal are kept, so each pair is
            // found once; the self record is added separately.
            if (self && p2 <= p1) break;
            int64_t n = 0, back = 0, o = 0;
            float m = 0;
            int64_t s = 0;
            bool skipBack = false;
            if (!protein) {
                // Plain words are known to match, so extension starts after them; reduced words
                // may differ in the raw letters and are checked from their first letter.
                o = pupy ? 0 : K;
                while (true) {
                    // Reaching the end of either text ends the string and skips the backward pass.
                    if (p2 + o > LB || p1 + o > LA) {
                        n = o;
                        skipBack = true;
                        break;
                    }
                    const int a = At(A, p1 + o), b = At(B, p2 + o);
                    if (a == b) {
                        o += 1;
                        continue;
                    }
                    const float v = Sim(a, b);
                    if (v > pairThreshold) {
                        m += v;
                        o += 1;
                    } else if (At(A, p1 + o + 1) == At(B, p2 + o + 1)) {
                        m += 1;
                        o += 2;
                    } else {
                        n = o;
                        break;
                    }
                }
            } else {
                // For protein, every pair scoring 0 or more is summed into s. A negative pair is
                // bridged only when the following pair scores 0 or more, and that pair's score is
                // added.
                o = K;
                while (true) {
                    if (p2 + o > LB || p1 + o > LA) {
                        n = o;
                        skipBack = true;
                        break;
                    }
                    const int v = Prot(At(A, p1 + o), At(B, p2 + o));
                    if (v >= 0) {
                        s += v;
                        o += 1;
                        continue;
                    }
                    if (p1 + o + 1 > LA || p2 + o + 1 > LB) {
                        n = o;
                        skipBack = true;
                        break;
                    }
                    const int w = Prot(At(A, p1 + o + 1), At(B, p2 + o + 1));
                    if (w <= -1) {
                        n = o;
                        break;
                    }
                    s += w;
                    o += 2;
                }
            }
            if (!skipBack) {
                while (true) {
                    // The backward pass stops at the first letter of either text, and before
                    // letters that both already belong to strings.
                    if (p1 - back == 1 || p2 - back == 1) break;
                    const int64_t x = p1 - back - 1, y = p2 - back - 1;
                    if (covA[x] > 0 && covB[y] > 0) break;
                    const int a = At(A, x), b = At(B, y);
                    if (!protein) {
                        if (a == b) {
                            back += 1;
                            n += 1;
                            continue;
                        }
                        const float v = Sim(a, b);
                        if (v > pairThreshold) {
                            m += v;
                            back += 1;
                            n += 1;
                            continue;
                        }
                    } else {
                        const int v = Prot(a, b);
                        if (v >= 0) {
                            s += v;
                            back += 1;
                            n += 1;
                            continue;
                        }
                    }
                    // Backward, a mismatch is bridged only when the letters before it are equal:
                    // it costs 1 and adds 2 to n.
                    if (x == 1 || y == 1) break;
                    if (At(A, x - 1) != At(B, y - 1)) break;
                    if (protein) {
                        s += 1;
                    } else {
                        m += 1;
                    }
                    back += 2;
                    n += 2;
                }
            }
            // Strings no longer than F are dropped, as are protein strings with no positive score
            // and strings whose cost ratio falls to the cut t or below.
            const bool discard =
                n <= F || (protein ? s <= 0 : (static_cast<double>(n) - m) / n <= t);
            if (discard) {
                found = SA.find(W, static_cast<size_t>(p1));
                continue;
            }
            list.push_back({p1 - back, p2 - back, n});
            const int32_t h = static_cast<int32_t>(list.size());
            // Each letter is marked with the 1-based index of the string that covers it, so 0
            // means uncovered.
            for (int64_t q = p1 - back; q <= p1 - back + n; ++q) covA[q] = h;
            for (int64_t q = p2 - back; q <= p2 - back + n; ++q) covB[q] = h;
            found = SA.find(W, static_cast<size_t>(K));
        }
    }

    // A string is dropped when a string at least as long encloses it on both sides within F
    // letters. Negating its length makes len <= F, so it can no longer enclose others either.
    if (list.size() > 1) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i].len <= F) continue;
            for (size_t j = 0; j < list.size(); ++j) {
                if (j == i || list[j].len <= F) continue;
                const Str& a = list[i];
                const Str& b = list[j];
                if (a.len <= b.len && b.s1 - F <= a.s1 && b.s2 - F <= a.s2 &&
                    a.s2 + a.len <= b.s2 + b.len + F && a.s1 + a.len <= b.s1 + b.len + F) {
                    list[i].len = -list[i].len;
                    break;
                }
            }
        }
    }

    // Equal texts give a whole-text record of all bars, and it comes before any other record.
    if (self) {
        out.push_back({static_cast<int32_t>(LA), 1, 1, A, B, std::string(A.size(), '|'), 1.0f});
    }
    // Each string still alive starts a record; strings later in the list are appended to it when
    // they lie further along both sides.
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].len <= F) continue;
        AlignRecord r;
        r.Seq1 = Mid(A, list[i].s1, list[i].len);
        r.Seq2 = Mid(B, list[i].s2, list[i].len);
        r.Start1 = static_cast<int32_t>(list[i].s1);
        r.Start2 = static_cast<int32_t>(list[i].s2);
        size_t tail = i;
        for (size_t j = i + 1; j < list.size(); ++j) {
            if (list[j].len <= F) continue;
            const Str tl = list[tail];
            Str& c = list[j];
            // To be chained, c must start after the tail on both sides, end beyond it, and start
            // within maxGap of the tail's end.
            if (!(c.s1 > tl.s1 && c.s2 > tl.s2 && c.s1 + c.len > tl.s1 + tl.len &&
                  c.s2 + c.len > tl.s2 + tl.len && c.s1 <= tl.s1 + tl.len + maxGap &&
                  c.s2 <= tl.s2 + tl.len + maxGap)) {
                continue;
            }
            // g1 and g2 are the gaps after the tail on each side. When a gap is negative, the
            // overlap d is cut from c's start. Example: a tail at 11 and 1 of length 12 and c at
            // 25 and 15 give g1 = 2, g2 = 2 and d = 0.
            int64_t g1 = c.s1 - (tl.s1 + tl.len), g2 = c.s2 - (tl.s2 + tl.len), d = 0;
            if (g1 < 0 && g2 > 0) {
                d = -g1, g1 = 0, g2 = g2 + d;
            } else if (g1 > 0 && g2 < 0) {
                d = -g2, g2 = 0, g1 = g1 + d;
            } else if (g1 < 0 && g2 < 0) {
                if (g1 < g2) {
                    d = -g1, g1 = 0, g2 = g2 + d;
                } else if (g1 > g2) {
                    d = -g2, g2 = 0, g1 = g1 + d;
                } else {
                    d = -g1, g1 = 0, g2 = 0;
                }
            }
            // Trimming can leave c no longer than F, and then it is skipped.
            c.s1 += d, c.s2 += d, c.len -= d;
            if (c.len <= F) continue;
            // The letters between the strings are padded on the left with '-' to equal lengths, so
            // with g1 = 3 and g2 = 0 side 2 gets "---".
            std::string pad1 = g1 > 0 ? Mid(A, c.s1 - g1, g1) : "";
            std::string pad2 = g2 > 0 ? Mid(B, c.s2 - g2, g2) : "";
            while (pad1.size() < pad2.size()) pad1 = "-" + pad1;
            while (pad2.size() < pad1.size()) pad2 = "-" + pad2;
            r.Seq1 += pad1 + Mid(A, c.s1, c.len);
            r.Seq2 += pad2 + Mid(B, c.s2, c.len);
            // A length of 0 marks a string as used, so it starts no record of its own.
            list[tail].len = 0;
            tail = j;
        }
        list[tail].len = 0;
        r.Length = static_cast<int32_t>(r.Seq1.size());
        // The minimal length is checked after chaining, so two 12-letter strings that stay apart
        // both fail a minimum of 13.
        if (r.Length < minAlignLength) continue;
        float sum = 0;
        // For protein, a score of 4 or more counts 1 with '|', a score of 0 to 3 counts 0.5 with
        // ':', and anything lower is a miss. For DNA, an equal pair counts 1 and a pair above 0.4
        // counts its similarity with ':', so a '-' column is a miss.
        for (int32_t c = 0; c < r.Length; ++c) {
            const int x = At(r.Seq1, c + 1), y = At(r.Seq2, c + 1);
            if (protein) {
                const int v = y < 0 ? -1 : Prot(x, y);
                if (v >= 4) {
                    r.Match += '|';
                    sum += 1.0f;
                } else if (v >= 0) {
                    r.Match += ':';
                    sum += 0.5f;
                } else {
                    r.Match += ' ';
                }
            } else if (x == y) {
                r.Match += '|';
                sum += 1;
            } else if (Sim(y, x) > 0.4) {
                r.Match += ':';
                sum += Sim(y, x);
            } else {
                r.Match += ' ';
            }
        }
        // For example 30 counted columns out of 33 give 30/33.
        r.Similarity = sum / static_cast<float>(r.Length);
        out.push_back(std::move(r));
    }
    return out;
}

}  // namespace amplora::align::testing
