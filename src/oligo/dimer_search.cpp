/*
 * Finds the duplexes two oligos can form. Each 5-base seed of B', the reverse complement of the
 * shorter oligo, is searched for in the longer oligo A, and each hit is extended over isolated
 * single mismatches. Accepted stretches are classified and stored in a fixed-size DimerHits.
 * DimerFinder holds the state of one pair: B' and seed numbers built by its constructor, and used
 * marks that stop a seed whose positions on both strands already lie in reported duplexes from
 * being extended again. FindDimers corrects the limits, orders the oligos and runs the finder;
 * DimerSearch turns the hits into records and, optionally, pictograms drawn by DrawDimer.
 */
#include "oligo/dimer_search.hpp"

#include <utility>

#include "seq/alphabet.hpp"
#include "seq/base_code.hpp"

namespace amplora::oligo {
namespace {

// Two bits a base, so a seed's number fits in 10 bits and in int16_t.
constexpr size_t kSeedLength = 5;

// The search state of one pair of oligos, 1-based like the pictograms it feeds.
class DimerFinder {
  public:
    DimerFinder(std::string_view a, std::string_view b, int end3Min, int internalMin,
                float similarity)
        : a_(a),
          la_(static_cast<int>(a.size())),
          lb_(static_cast<int>(b.size())),
          k_(end3Min - 1),
          internalMin_(internalMin),
          similarity_(similarity) {
        for (int i = 0; i < lb_; ++i) bPrime_[i] = seq::ComplementBase(b[lb_ - 1 - i]);
        // With end3Min 20 and a 15-base B, k_ becomes 5, so Run still tries seeds 1..8 instead of
        // none.
        if (lb_ <= k_) k_ = 5;
        CodeSeeds();
    }

    std::string_view BPrime() const { return {bPrime_.data(), static_cast<size_t>(lb_)}; }

    void Run(DimerHits& out) {
        out_ = &out;
        // Worked example: lb_ 20 and k_ 5 give seeds j = 1..13.
        for (int j = 1; j <= lb_ - k_ - 2 && !Full(); ++j) SearchSeed(j);
    }

  private:
    // Reads out_, so this is only valid once Run has set it.
    bool Full() const { return out_->count >= kMaxDimers; }

    // Letters outside a strand never match anything.
    char A(int i) const { return i >= 1 && i <= la_ ? a_[i - 1] : '\1'; }
    // The two sentinels differ, so positions outside both strands never match each other.
    char B(int i) const { return i >= 1 && i <= lb_ ? bPrime_[i - 1] : '\2'; }

    // seedCode_[q]: the number of the seed of plain letters A[q+1..q+5] (2 bits a base), or -1
    // when it holds another letter.
    void CodeSeeds() {
        constexpr int kMask = (1 << (2 * kSeedLength)) - 1;
        size_t plain = 0;
        int code = 0;
        for (size_t q = 0; q < a_.size(); ++q) {
            int base = seq::BaseCode(a_[q]);
            plain = base < 0 ? 0 : plain + 1;
            // A negative code is masked into the number, but plain then stays below 5 for the next
            // five starts, which are marked -1.
            code = ((code << 2) | (base & 3)) & kMask;
            if (q + 1 >= kSeedLength) {
                seedCode_[q + 1 - kSeedLength] =
                    static_cast<int16_t>(plain >= kSeedLength ? code : -1);
            }
        }
    }

    // The first 0-based start at or after `from` of `seed` in A, as a search of the text finds
    // it; seeds of plain letters are compared by number.
    size_t FindSeed(std::string_view seed, int code, size_t from) const {
        // A seed holding a non-plain letter has no number and falls back to the text search.
        if (code < 0) return a_.find(seed, from);
        for (size_t q = from; q + kSeedLength <= static_cast<size_t>(la_); ++q) {
            if (seedCode_[q] == code) return q;
        }
        return std::string_view::npos;
    }

    void SearchSeed(int j) {
        std::string_view seed = BPrime().substr(static_cast<size_t>(j - 1), kSeedLength);
        int code = 0;
        for (char c : seed) {
            int base = seq::BaseCode(c);
            if (base < 0) {
                code = -1;
                break;
            }
            // Built most significant base first, the same order CodeSeeds uses, so equal plain
            // seeds get equal numbers.
            code = (code << 2) | base;
        }
        for (size_t found = FindSeed(seed, code, 0); found != std::string_view::npos && !Full();
             found = FindSeed(seed, code, found + 1)) {
            int p = static_cast<int>(found) + 1;
            if (usedA_[p] != 0 && usedB_[j] != 0) continue;
            // Hits come in rising p, so once p + k_ passes A's end, every later hit fails too,
            // which is why this returns instead of continuing.
            if (p + k_ > la_ || j + k_ > lb_) return;
            Extend(p, j);
        }
    }

    // Extends the seed at A[p], B'[j] forward and, after a double mismatch, backward.
    void Extend(int p, int j) {
        // Positions p+3 and p+4 are seed positions and match, so n reaches 5 before leaving the
        // seed; n counts the positions from p laid so far.
        int n = 3;
        int mismatches = 0;
        bool doubleMismatch = false;
        while (p + n <= la_ && j + n <= lb_) {
            if (A(p + n) == B(j + n)) {
                n += 1;
            } else if (A(p + n + 1) == B(j + n + 1)) {
                n += 2;
                mismatches += 1;
            } else {
                doubleMismatch = true;
                break;
            }
        }
        // back counts the positions added before p and j; the reported duplex starts at p - back,
        // j - back.
        int back = 0;
        while (doubleMismatch) {
            // Stops before stepping onto position 0 of either strand.
            if (j - back - 1 <= 0 || p - back - 1 <= 0) break;
            if (A(p - back - 1) == B(j - back - 1)) {
                n += 1;
                back += 1;
                continue;
            }
            if (j - back - 2 <= 0 || p - back - 2 <= 0) break;
            if (A(p - back - 2) != B(j - back - 2)) break;
            n += 2;
            back += 2;
            mismatches += 1;
        }
        // A stretch that is not at least internalMin long is kept only when p + n reaches A's
        // length or the seed starts at B' position 1.
        bool nearEnd = p + n >= la_ || n >= internalMin_ || j == 1;
        if (!nearEnd) return;
        // Worked example: n 12 with 1 mismatch gives 91.7 percent, which passes a similarity of
        // 80.
        bool similar = 100.0 * (n - mismatches) / n > similarity_;
        // With end3Min 6 (k_ 5), a duplex of 6 or more bases must pass the similarity test, and
        // one of exactly 5 bases must have no mismatch.
        if ((n > k_ && similar) || (n == k_ && mismatches == 0)) Report(p - back, j - back, n);
    }

    void Report(int posA, int posB, int length) {
        // The marks are set before the category is known, so a too-short internal stretch that is
        // dropped below still marks its positions.
        for (int i = posA; i < posA + length; ++i) usedA_[i] = 1;
        for (int i = posB; i < posB + length; ++i) usedB_[i] = 1;
        bool endA = posA + length - 1 == la_;
        bool endB = posB + length - 1 == lb_;
        DimerCategory category = kInternalDimer;
        // B' position 1 is B's 3' end and A's last position is A's 3' end.
        if ((posA == 1 && posB == 1) || (endA && endB)) {
            category = kEndToEnd;
        } else if (posB == 1 || endA) {
            category = kEnd3Dimer;
        } else if (length < internalMin_) {
            return;
        }
        // Run and SearchSeed check Full before each extension, so count stays within kMaxDimers.
        out_->hit[out_->count++] = {static_cast<int16_t>(posA), static_cast<int16_t>(posB),
                                    static_cast<int16_t>(length), category};
    }

    std::string_view a_;
    int la_;
    int lb_;
    int k_;
    int internalMin_;
    float similarity_;
    std::array<char, kMaxDimerOligoLength> bPrime_{};
    // Filled only for starts 0..la_-5, which is as far as FindSeed reads.
    std::array<int16_t, kMaxDimerOligoLength> seedCode_;
    // Indexed 1-based up to the oligo's length, hence the two extra entries.
    std::array<uint8_t, kMaxDimerOligoLength + 2> usedA_{};
    std::array<uint8_t, kMaxDimerOligoLength + 2> usedB_{};
    DimerHits* out_ = nullptr;
};

// The pictogram of one duplex of A (on top) with B, B' being B's reverse complement.
DimerRecord DrawDimer(std::string_view a, std::string_view b, std::string_view bPrime,
                      const DimerHit& hit) {
    // Aligns A's posA with B' posB; posA 5 and posB 2 pad the bottom lines by 3.
    int shift = hit.posA - hit.posB;
    std::string topPad(static_cast<size_t>(shift < 0 ? -shift : 0), ' ');
    std::string bottomPad(static_cast<size_t>(shift > 0 ? shift : 0), ' ');
    DimerRecord record;
    record.TopLine = topPad + "5-" + std::string(a) + "->";
    record.BottomLine = bottomPad + "<-" + seq::StrandConvert(b, seq::kReverse) + "-5";
    // B' in the same columns as the bottom line, so a complementary column shows the same letter
    // as the top line.
    std::string guide = bottomPad + "<-" + std::string(bPrime) + "-5";
    record.PairLine = "  ";
    // Skips the two leading marker columns and the trailing "-5", which the PairLine's own two
    // leading blanks stand in for.
    for (size_t col = 2; col + 2 < guide.size(); ++col) {
        bool paired = col < record.TopLine.size() && record.TopLine[col] == guide[col];
        record.PairLine += paired ? '|' : ' ';
    }
    record.Category = hit.Category;
    return record;
}

}  // namespace

DimerHits FindDimers(std::string_view oligoA, std::string_view oligoB, float similarity,
                     int end3Min, int internalMin) {
    DimerHits out;
    const DimerLimits limits = CorrectedDimerLimits({similarity, end3Min, internalMin});
    // Oversized oligos give no hits, whichever of the two is longer.
    if (oligoA.size() > kMaxDimerOligoLength || oligoB.size() > kMaxDimerOligoLength) return out;
    // A is always the longer oligo; DimerSearch repeats this swap so that its records use the same
    // order.
    if (oligoA.size() < oligoB.size()) std::swap(oligoA, oligoB);
    if (oligoB.empty()) return out;

    DimerFinder finder(oligoA, oligoB, limits.end3Min, limits.internalMin, limits.similarity);
    // A full-length perfect complement is reported as one 3'-end dimer without searching.
    if (oligoA == finder.BPrime()) {
        auto length = static_cast<int16_t>(oligoA.size());
        out.count = 1;
        out.hit[0] = {1, 1, length, kEnd3Dimer};
        return out;
    }
    finder.Run(out);
    return out;
}

int DimerSearch(std::string_view oligoA, std::string_view oligoB, float similarity, int end3Min,
                int internalMin, DimerList& records, bool drawPictograms) {
    DimerHits hits = FindDimers(oligoA, oligoB, similarity, end3Min, internalMin);
    if (oligoA.size() < oligoB.size()) std::swap(oligoA, oligoB);
    std::string bPrime = drawPictograms ? seq::StrandConvert(oligoB, seq::kAntiReverse) : "";
    for (int i = 1; i <= hits.count; ++i) {
        const DimerHit& hit = hits.hit[i - 1];
        if (drawPictograms) {
            records[i] = DrawDimer(oligoA, oligoB, bPrime, hit);
        } else {
            records[i].TopLine.clear();
            records[i].PairLine.clear();
            records[i].BottomLine.clear();
            records[i].Category = hit.Category;
        }
    }
    // With no hits the summary is reset, unlike the records past count.
    records[0] = hits.count > 0 ? records[1] : DimerRecord{};
    for (int i = 1; i <= hits.count; ++i) {
        if (records[i].Category == kEnd3Dimer) records[0] = records[i];
    }
    return hits.count;
}

}  // namespace amplora::oligo
