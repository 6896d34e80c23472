#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "align/engine_parts.hpp"
#include "align/score_tables.hpp"
#include "align/seed_context.hpp"
#include "align/slot_table.hpp"
#include "seq/base_code.hpp"

namespace amplora::align::detail {
namespace {

// The letter code read past either end of a text: two such letters compare equal.
constexpr int kPastEnd = 256;
// A side this short (with its index and coverage) stays in the cache: nothing is fetched ahead.
constexpr int64_t kCachedLetters = 16384;

// Coverage of the longer side, kept per thread between calls so that a call over a 5 Mb text
// touches only the stretches its strings cover; they are cleared again when the call ends.
class CoverageScratch {
  public:
    explicit CoverageScratch(int64_t size) : marks_(Marks()) {
        if (static_cast<int64_t>(marks_.size()) < size) marks_.resize(static_cast<size_t>(size));
    }
    CoverageScratch(const CoverageScratch&) = delete;
    CoverageScratch& operator=(const CoverageScratch&) = delete;
    ~CoverageScratch() {
        for (const auto& [from, to] : touched_) {
            std::fill(marks_.begin() + from, marks_.begin() + to, uint8_t{0});
        }
    }
    uint8_t* Data() { return marks_.data(); }
    int64_t Size() const { return static_cast<int64_t>(marks_.size()); }
    // Marks positions first..last (clipped to the array).
    void Mark(int64_t first, int64_t last) {
        first = std::max<int64_t>(first, 0);
        last = std::min<int64_t>(last, Size() - 1);
        if (first > last) return;
        std::fill(marks_.begin() + first, marks_.begin() + last + 1, uint8_t{1});
        touched_.emplace_back(first, last + 1);
    }

  private:
    static base::LargeVector<uint8_t>& Marks() {
        thread_local base::LargeVector<uint8_t> marks;
        return marks;
    }
    base::LargeVector<uint8_t>& marks_;
    std::vector<std::pair<int64_t, int64_t>> touched_;
};

struct Grown {
    int64_t start1, start2, length;
    bool keep;
};

// The forward pass of a seed: letters taken, the tally so far (mismatch tally m of the nucleotide
// variants, score s of the protein one) and whether the backward pass follows. It reads no
// coverage, so it holds however much is covered later.
struct Forward {
    int64_t length = 0;
    float m = 0;
    int64_t s = 0;
    bool backward = true;
};

// The pairs left of a seed whose coverage an occurrence waiting to be grown again keeps track
// of, one bit each.
constexpr int64_t kTracked = 64;

// Bits from..to of a mask of kTracked bits (clipped to it).
uint64_t Bits(int64_t from, int64_t to) {
    from = std::max<int64_t>(from, 0);
    to = std::min<int64_t>(to, kTracked - 1);
    if (from > to) return 0;
    const uint64_t upTo = to == kTracked - 1 ? ~uint64_t{0} : (uint64_t{1} << (to + 1)) - 1;
    return upTo & ~((uint64_t{1} << from) - 1);
}

// An occurrence of the current word discarded for its similarity, with what tells whether growing
// it again can give another string: its forward pass, the letters its backward pass took, and
// bit j set when A is covered at p1 - 1 - j.
struct Retry {
    int64_t p1;
    Forward forward;
    int64_t back;
    uint64_t coveredLeft;
};

class Grower {
  public:
    Grower(const EngineCall& call, const uint8_t* coverA, const uint8_t* coverB)
        : call_(call),
          la_(static_cast<int64_t>(call.a.size())),
          lb_(static_cast<int64_t>(call.b.size())),
          coverA_(coverA),
          coverB_(coverB),
          similarity_(BaseSimilarityTable()),
          scores_(ProteinScoreTable()) {}

    Forward GrowForward(int64_t p1, int64_t p2) const {
        return call_.variant == AlignVariant::Protein ? ForwardProtein(p1, p2) : ForwardDna(p1, p2);
    }
    // The string the seed at (p1, p2) grows into, from its forward pass.
    Grown GrowBackward(int64_t p1, int64_t p2, Forward forward) const {
        return call_.variant == AlignVariant::Protein ? BackwardProtein(p1, p2, forward)
                                                      : BackwardDna(p1, p2, forward);
    }

  private:
    int A(int64_t pos) const {
        return pos >= 1 && pos <= la_ ? static_cast<unsigned char>(call_.a[pos - 1]) : kPastEnd;
    }
    int B(int64_t pos) const {
        return pos >= 1 && pos <= lb_ ? static_cast<unsigned char>(call_.b[pos - 1]) : kPastEnd;
    }
    // The letter at a position known to lie inside A (InA) or B (InB).
    int InA(int64_t pos) const { return static_cast<unsigned char>(call_.a[pos - 1]); }
    int InB(int64_t pos) const { return static_cast<unsigned char>(call_.b[pos - 1]); }
    static bool InTable(int code) { return code < kTableCodes; }
    float Similar(int a, int b) const {
        return InTable(a) && InTable(b) ? similarity_[a * kTableCodes + b] : 0.0f;
    }
    int Score(int a, int b) const {
        return InTable(a) && InTable(b) ? scores_[a * kTableCodes + b] : 0;
    }
    bool BothCovered(int64_t x, int64_t y) const { return coverA_[x] && coverB_[y]; }
    double PairThreshold() const { return call_.variant == AlignVariant::PurPyr ? 0.0 : 0.4; }

    // The backward pass: walks left from the seed until a text start, a pair covered on both
    // sides, or a mismatch that cannot be bridged; returns the letters taken. `take(a, b)` adds
    // a pair to the tally and says whether it is taken; `bridge()` adds a bridged mismatch.
    template <typename Take, typename Bridge>
    int64_t GrowBack(int64_t p1, int64_t p2, Take take, Bridge bridge) const {
        int64_t back = 0;
        for (;;) {
            if (p1 - back == 1 || p2 - back == 1) break;
            const int64_t x = p1 - back - 1;
            const int64_t y = p2 - back - 1;
            if (BothCovered(x, y)) break;
            if (take(InA(x), InB(y))) {
                ++back;
                continue;
            }
            if (x == 1 || y == 1 || InA(x - 1) != InB(y - 1)) break;
            bridge();
            back += 2;
        }
        return back;
    }

    Forward ForwardDna(int64_t p1, int64_t p2) const;
    Grown BackwardDna(int64_t p1, int64_t p2, Forward forward) const;
    Forward ForwardProtein(int64_t p1, int64_t p2) const;
    Grown BackwardProtein(int64_t p1, int64_t p2, Forward forward) const;

    const EngineCall& call_;
    int64_t la_, lb_;
    const uint8_t* coverA_;
    const uint8_t* coverB_;
    const float* similarity_;
    const int16_t* scores_;
};

Forward Grower::ForwardDna(int64_t p1, int64_t p2) const {
    const double pairThreshold = PairThreshold();
    Forward f;
    int64_t o = call_.variant == AlignVariant::PurPyr ? 0 : call_.wordSize;
    for (;;) {
        if (p2 + o > lb_ || p1 + o > la_) {
            f.backward = false;
            break;
        }
        const int a = InA(p1 + o);
        const int b = InB(p2 + o);
        if (a == b) {
            ++o;
            continue;
        }
        const float v = Similar(a, b);
        if (v > pairThreshold) {
            f.m += v;
            ++o;
        } else if (A(p1 + o + 1) == B(p2 + o + 1)) {
            f.m += 1;
            o += 2;
        } else {
            break;
        }
    }
    f.length = o;
    return f;
}

Grown Grower::BackwardDna(int64_t p1, int64_t p2, Forward forward) const {
    const double pairThreshold = PairThreshold();
    float m = forward.m;
    int64_t back = 0;
    if (forward.backward) {
        back = GrowBack(
            p1, p2,
            [&](int a, int b) {
                if (a == b) return true;
                const float v = Similar(a, b);
                if (v <= pairThreshold) return false;
                m += v;
                return true;
            },
            [&] { m += 1; });
    }
    const int64_t n = forward.length + back;
    const bool keep = n > call_.filterLength &&
                      (static_cast<double>(n) - m) / static_cast<double>(n) > call_.threshold;
    return {p1 - back, p2 - back, n, keep};
}

Forward Grower::ForwardProtein(int64_t p1, int64_t p2) const {
    Forward f;
    int64_t o = call_.wordSize;
    for (;;) {
        if (p2 + o > lb_ || p1 + o > la_) {
            f.backward = false;
            break;
        }
        const int v = Score(InA(p1 + o), InB(p2 + o));
        if (v >= 0) {
            f.s += v;
            ++o;
            continue;
        }
        if (p1 + o + 1 > la_ || p2 + o + 1 > lb_) {
            f.backward = false;
            break;
        }
        const int w = Score(InA(p1 + o + 1), InB(p2 + o + 1));
        if (w <= -1) break;
        f.s += w;
        o += 2;
    }
    f.length = o;
    return f;
}

Grown Grower::BackwardProtein(int64_t p1, int64_t p2, Forward forward) const {
    int64_t s = forward.s;
    int64_t back = 0;
    if (forward.backward) {
        back = GrowBack(
            p1, p2,
            [&](int a, int b) {
                const int v = Score(a, b);
                if (v < 0) return false;
                s += v;
                return true;
            },
            [&] { s += 1; });
    }
    const int64_t n = forward.length + back;
    return {p1 - back, p2 - back, n, n > call_.filterLength && s > 0};
}

// The occurrences of A's words not yet covered, for calls whose B is about as long as A (a
// text against itself or its other strand): once coverage is dense, a word's search at a covered
// position of B visits only the occurrences still uncovered instead of all of them. Slots are the
// index's positions in its order; one bit a slot says whether it is still uncovered, so a walk
// passes over the covered ones by scanning a bitmap small enough to stay in the cache.
class UncoveredSlots {
  public:
    explicit UncoveredSlots(const WordIndex& index)
        : count_(index.Positions().size()), uncovered_(count_ / 64 + 1), slotOf_(count_ + 1) {
        const base::LargeVector<uint32_t>& positions = index.Positions();
        for (size_t s = 0; s < count_; ++s) slotOf_[positions[s]] = static_cast<uint32_t>(s);
        // Every slot starts uncovered; the one past the last ends every walk and stays so.
        for (size_t w = 0; w < count_ / 64; ++w) uncovered_[w] = ~uint64_t{0};
        uncovered_[count_ / 64] = (uint64_t{2} << (count_ % 64)) - 1;
    }
    // Position `x` (1-based) of A has just become covered.
    void Cover(int64_t x) {
        if (x < 1 || x > static_cast<int64_t>(count_)) return;
        const uint32_t s = slotOf_[static_cast<size_t>(x)];
        left_ -= (uncovered_[s / 64] >> (s % 64)) & 1;
        uncovered_[s / 64] &= ~(uint64_t{1} << (s % 64));
    }
    // The slots, and those still uncovered.
    size_t Count() const { return count_; }
    size_t Left() const { return left_; }
    bool Uncovered(uint32_t s) const { return (uncovered_[s / 64] >> (s % 64)) & 1; }
    // Bit j: slot 64 g + j is uncovered (the slot past the last is).
    uint64_t Bits(size_t g) const { return uncovered_[g]; }
    // The slot of position `x` (1-based).
    uint32_t SlotOf(int64_t x) const { return slotOf_[static_cast<size_t>(x)]; }
    // The first uncovered slot at or after `s` (at most one past the last slot).
    uint32_t Find(uint32_t s) const {
        size_t w = s / 64;
        uint64_t bits = uncovered_[w] & (~uint64_t{0} << (s % 64));
        while (bits == 0) bits = uncovered_[++w];
        return static_cast<uint32_t>(w * 64 + static_cast<size_t>(__builtin_ctzll(bits)));
    }

  private:
    size_t count_;                           // slots: the index's positions
    size_t left_ = count_;                   // slots still uncovered
    base::LargeVector<uint64_t> uncovered_;  // bit s % 64 of [s / 64]: slot s is uncovered
    base::LargeVector<uint32_t> slotOf_;     // [p]: the slot of 1-based position p
};

// The slots still uncovered, side by side with their positions and contexts, for a text against
// another once few are left: the walk over a word's uncovered occurrences then reads them from a
// list small enough to stay in the cache instead of from slots scattered over the whole table.
// The list is gathered anew once half of it is covered.
class GatheredSlots {
  public:
    struct Entry {
        uint32_t slot, position, context;
    };

    // True when the list is worth gathering (again) now.
    bool Due(const UncoveredSlots& uncovered) const {
        constexpr size_t kShare = 64;  // of the slots, at most this share is left uncovered
        if (groupStart_.empty()) return uncovered.Left() * kShare <= uncovered.Count();
        const size_t listed = entries_.size() - 1;
        return listed > 0 && uncovered.Left() * 2 <= listed;
    }
    // Gathers the uncovered slots of `slots`, with their contexts when `contexts`.
    void Gather(const UncoveredSlots& uncovered, const SlotTable& slots, bool contexts) {
        const size_t count = uncovered.Count();
        entries_.clear();
        groupStart_.assign(count / 64 + 1, 0);
        for (size_t g = 0; g < groupStart_.size(); ++g) {
            groupStart_[g] = static_cast<uint32_t>(entries_.size());
            for (uint64_t bits = uncovered.Bits(g); bits != 0; bits &= bits - 1) {
                const auto s = static_cast<uint32_t>(g * 64 + __builtin_ctzll(bits));
                if (s >= count) break;
                const auto position = static_cast<uint32_t>(slots.Position(s));
                entries_.push_back({s, position, contexts ? slots.Context(s) : kNoSeedContext});
            }
        }
        entries_.push_back({kPastLast, 0, kNoSeedContext});  // ends every walk
    }
    bool Ready() const { return !groupStart_.empty(); }
    // The first entry with a slot at or after `s`.
    size_t From(uint32_t s) const {
        size_t i = groupStart_[s / 64];
        while (entries_[i].slot < s) ++i;
        return i;
    }
    const Entry& operator[](size_t i) const { return entries_[i]; }
    // Asks the memory for what From(s) reads first.
    void Prefetch(uint32_t s) const { __builtin_prefetch(&groupStart_[s / 64]); }

  private:
    static constexpr uint32_t kPastLast = 0xFFFFFFFFu;
    std::vector<Entry> entries_;        // by slot, then one past the last
    std::vector<uint32_t> groupStart_;  // [g]: the first entry with a slot at or after 64 g
};

// SeedContext of every word of B, [p2 - 1]: spread from B's prepared contexts (or A's, which
// are the same in a self comparison) when there are any.
base::LargeVector<uint32_t> SpreadContextsOfB(const EngineCall& call) {
    const WordIndex* index = call.indexB;
    const base::LargeVector<uint32_t>* bySlot = call.slotContextsB;
    if (bySlot == nullptr && call.self) {
        index = call.indexA;
        bySlot = call.slotContextsA;
    }
    if (bySlot == nullptr || bySlot->size() != index->Positions().size()) {
        return SeedContexts(call.seedB, call.wordSize);
    }
    base::LargeVector<uint32_t> byPosition(index->Positions().size());
    for (size_t s = 0; s < bySlot->size(); ++s)
        byPosition[index->Positions()[s] - 1] = (*bySlot)[s];
    return byPosition;
}

// SeedContext of every word of B, [p2 - 1]: those B keeps, else spread into `own`.
const uint32_t* ContextsOfB(const EngineCall& call, base::LargeVector<uint32_t>& own) {
    if (call.contextsB != nullptr) return call.contextsB->data();
    own = SpreadContextsOfB(call);
    return own.data();
}

// The slots of B's words in A's index. Nucleotide words of up to kLongestCoded letters can be
// looked up by their two-bit code (a, c, g, t: 0..3, the first letter highest): the slots of a
// word met before come from a table that stays in the cache, so neither its bucket nor its
// text is read again, and no key of B's words is kept; the codes roll along B a few words ahead
// of their turn. Other words, or all words when not coded, are looked up by their key.
class WordsOfB {
  public:
    static constexpr int64_t kLongestCoded = 8;
    static constexpr uint32_t kUnknown = 0xFFFFFFFFu;

    // `keys`: B's keys by `index` when kept with B (else null: worked out here if needed).
    WordsOfB(std::string_view b, const WordIndex& index, bool coded,
             const base::LargeVector<uint64_t>* keys)
        : b_(b), index_(index), k_(index.WordSize()), coded_(coded && k_ <= kLongestCoded) {
        if (coded_) {
            known_.assign(size_t{1} << (2 * k_), {kUnknown, kUnknown});
        } else if (keys != nullptr) {
            keys_ = keys->data();
        } else {
            ownKeys_ = index.WordKeys(b);
            keys_ = ownKeys_.data();
        }
        if (!coded_) packedStarts_ = index.PackedStarts();
    }
    // Makes the code of the word at `position` known; called for each position in turn, at
    // most kAhead words before the word's turn.
    void Advance(int64_t position) {
        if (!coded_) return;
        for (; read_ < position + k_ - 1; ++read_) {
            int c = seq::BaseCode(b_[static_cast<size_t>(read_)]);
            if (c < 0) {
                lastOther_ = read_ + 1;
                c = 0;
            }
            rolling_ = ((rolling_ << 2) | static_cast<uint32_t>(c)) & ((1u << (2 * k_)) - 1);
        }
        codes_[static_cast<size_t>(position) % codes_.size()] =
            lastOther_ >= position ? kNoCode : static_cast<int32_t>(rolling_);
    }
    // The first slot of the word at `position` when known without reading memory outside the
    // cache (coded words met before), else kUnknown.
    uint32_t CachedFirstSlot(int64_t position) const {
        if (!coded_) return index_.FirstSlot(index_.BucketOf(Key(position)));
        const int32_t code = Code(position);
        return code == kNoCode ? kUnknown : known_[static_cast<size_t>(code)].first;
    }
    // Asks the memory for the bucket of the word at `position` when it is looked up by key.
    void PrefetchBucket(int64_t position) const {
        if (!coded_) index_.PrefetchBucket(index_.BucketOf(Key(position)));
    }
    // Asks the memory for the text of the first occurrence of the word at `position` when it
    // is looked up by key.
    void PrefetchFirstWord(int64_t position) const {
        if (!coded_) index_.PrefetchFirstWord(index_.BucketOf(Key(position)));
    }
    // The slots first .. last - 1 of the word at `position` (first == last when A lacks it);
    // the word lies inside B.
    std::pair<uint32_t, uint32_t> Slots(int64_t position) {
        if (packedStarts_ != nullptr) {
            const uint64_t key = Key(position);
            if (key != WordIndex::kNoWord) return {packedStarts_[key], packedStarts_[key + 1]};
        }
        const std::string_view word(b_.data() + position - 1, static_cast<size_t>(k_));
        if (!coded_) return index_.WordSlots(Key(position), word);
        const int32_t code = Code(position);
        if (code != kNoCode) {
            auto& slots = known_[static_cast<size_t>(code)];
            if (slots.first == kUnknown) slots = index_.WordSlots(index_.WordKeys(word)[0], word);
            return slots;
        }
        // Runs of one other letter (n in assemblies) repeat their word: its key is kept.
        if (word != otherWord_) {
            otherWord_ = word;
            otherKey_ = index_.WordKeys(word)[0];
        }
        return index_.WordSlots(otherKey_, word);
    }

    static constexpr int64_t kAhead = 31;

  private:
    static constexpr int32_t kNoCode = -1;

    uint64_t Key(int64_t position) const { return keys_[position - 1]; }
    int32_t Code(int64_t position) const {
        return codes_[static_cast<size_t>(position) % codes_.size()];
    }

    std::string_view b_;
    const WordIndex& index_;
    int64_t k_;
    bool coded_;
    const uint64_t* keys_ = nullptr;                    // not coded: [p - 1], the key of word p
    base::LargeVector<uint64_t> ownKeys_;               // the keys when not kept with B
    const uint32_t* packedStarts_ = nullptr;            // not coded: A's PackedStarts
    std::vector<std::pair<uint32_t, uint32_t>> known_;  // coded: slots by code, once looked up
    std::array<int32_t, kAhead + 1> codes_{};           // [p % size]: the code of word p
    int64_t read_ = 0;                                  // letters of B read for the codes
    int64_t lastOther_ = 0;  // 1-based position of the last letter read that is not a, c, g, t
    uint32_t rolling_ = 0;   // the codes of the last k letters read
    std::string_view otherWord_;
    uint64_t otherKey_ = 0;
};

}  // namespace

std::vector<SeedString> FindStrings(const EngineCall& call) {
    std::vector<SeedString> strings;
    const int64_t la = static_cast<int64_t>(call.a.size());
    const int64_t lb = static_cast<int64_t>(call.b.size());
    const int64_t k = call.wordSize;
    const int64_t f = call.filterLength;
    const int64_t lastP2 = lb - f - 1;
    if (lastP2 < 1) return strings;
    // Strings may end one past both texts and mark one position more: slack of 3.
    CoverageScratch coverA(la + 3);
    base::LargeVector<uint8_t> coverB(static_cast<size_t>(lb + 3), 0);
    uint8_t* coveredA = coverA.Data();
    const Grower grower(call, coverA.Data(), coverB.data());
    // Building the walk costs one pass over A: worth it when B is not much shorter.
    std::optional<UncoveredSlots> uncovered;
    if (lb * 8 >= la && la > kCachedLetters) uncovered.emplace(*call.indexA);
    // The letters around the words serve to pass over the nucleotide seeds that cannot grow
    // long enough without reading the texts: from the prepared text, or worked out here when B
    // is not much shorter than A.
    const bool seedContexts =
        call.variant == AlignVariant::Dna && (call.slotContextsA != nullptr || lb * 8 >= la);
    base::LargeVector<uint32_t> ownContextsA;  // by position
    base::LargeVector<uint32_t> ownContextsB;
    const base::LargeVector<uint32_t>* contextsA = nullptr;
    const uint32_t* contextsB = nullptr;
    SlotTable::Order order = SlotTable::Order::ByPosition;
    if (seedContexts) {
        if (call.slotContextsA != nullptr) {
            contextsA = call.slotContextsA;
            order = SlotTable::Order::BySlot;
        } else if (call.self) {
            // A text against itself: its contexts serve both sides.
            ownContextsB = SeedContexts(call.seedB, k);
            contextsA = &ownContextsB;
        } else {
            ownContextsA = SeedContexts(call.seedA, k);
            contextsA = &ownContextsA;
        }
    }
    const SlotTable slots(*call.indexA, contextsA, order, uncovered && seedContexts);
    ownContextsA = base::LargeVector<uint32_t>();  // the table holds them now
    if (seedContexts) {
        contextsB =
            contextsA == &ownContextsB ? ownContextsB.data() : ContextsOfB(call, ownContextsB);
    }
    WordsOfB wordsOfB(call.seedB, *call.indexA, uncovered && seedContexts, call.keysB);
    GatheredSlots gathered;
    // Occurrences of the current word discarded for their similarity: growing them again
    // after more coverage may keep them. One discarded for its length stays discarded (more
    // coverage only shortens the backward pass), so the restart after a kept string only
    // needs to grow these again.
    std::vector<Retry> retry;
    Grown lastKept{};
    auto keep = [&](const Grown& g) {
        strings.push_back({g.start1, g.start2, g.length});
        lastKept = g;
        if (uncovered) {
            const int64_t last = std::min<int64_t>(g.start1 + g.length, la + 2);
            for (int64_t x = std::max<int64_t>(g.start1, 0); x <= last; ++x) {
                if (!coveredA[x]) uncovered->Cover(x);
            }
        }
        coverA.Mark(g.start1, g.start1 + g.length);
        const int64_t lastB = std::min<int64_t>(g.start2 + g.length, lb + 2);
        std::fill(coverB.begin() + g.start2, coverB.begin() + lastB + 1, uint8_t{1});
    };
    // Bit j: the text is covered at position `from` - j.
    auto coveredLeftOf = [](const uint8_t* cover, int64_t from) {
        uint64_t bits = 0;
        for (int64_t j = 0; j < kTracked && from - j >= 0; ++j) {
            if (cover[from - j]) bits |= uint64_t{1} << j;
        }
        return bits;
    };
    // After a kept string at p2 (now covered) the word's search starts again from K + 1:
    // the earlier occurrences are met again in order. An occurrence is grown again only when a
    // pair its last backward pass read has become covered on both sides since; otherwise it
    // would grow into the same string and be discarded again.
    auto restart = [&](int64_t p2) {
        for (bool again = !retry.empty(); again;) {
            again = false;
            const int64_t a0 = lastKept.start1;
            const int64_t a1 = lastKept.start1 + lastKept.length;
            const uint64_t coveredB = coveredLeftOf(coverB.data(), p2 - 1);
            size_t kept = 0;
            for (Retry r : retry) {
                if (r.p1 >= a0 && r.p1 <= a1) continue;  // its seed is covered now
                r.coveredLeft |= Bits(r.p1 - 1 - a1, r.p1 - 1 - a0);
                // After a kept string, the rest waits for the next round, from the first again.
                const bool changed =
                    r.back >= kTracked || (r.coveredLeft & coveredB & Bits(0, r.back));
                if (!again && changed) {
                    const Grown g = grower.GrowBackward(r.p1, p2, r.forward);
                    if (g.keep) {
                        keep(g);
                        again = true;
                        continue;
                    }
                    if (g.length <= f) continue;
                    r.back = r.p1 - g.start1;
                    r.coveredLeft = coveredLeftOf(coveredA, r.p1 - 1);
                }
                retry[kept++] = r;
            }
            retry.resize(kept);
        }
    };
    // A short A stays in the cache: nothing is fetched ahead, and its coverage is at hand.
    const bool fetch = la > kCachedLetters;
    uint32_t contextB = kNoSeedContext;
    // Examines occurrence p1 of the word at p2, whose SeedContext `contextA()` gives; false
    // when the word's search ends here. `uncoveredP1`: p1 is known to be uncovered.
    auto examine = [&](int64_t p2, int64_t p1, auto contextA, bool uncoveredP1)
        __attribute__((always_inline)) {
        if (p1 + f > la) return false;
        if (call.self && p2 <= p1) return false;
        // Both tests pass over the occurrence, the cheaper first: the letters around it are at
        // hand, its coverage on a long A is far off in memory.
        const bool covered = !uncoveredP1 && coverB[static_cast<size_t>(p2)];
        if (covered && !fetch && coveredA[p1]) return true;
        if (seedContexts && SeedTooShort(contextA(), contextB, k, f)) return true;
        if (covered && fetch && coveredA[p1]) return true;
        const Forward forward = grower.GrowForward(p1, p2);
        const Grown g = grower.GrowBackward(p1, p2, forward);
        if (g.keep) {
            keep(g);
            restart(p2);
        } else if (g.length > f && p1 >= k + 1 && !coveredA[p1]) {
            retry.push_back({p1, forward, p1 - g.start1, coveredLeftOf(coveredA, p1 - 1)});
        }
        return true;
    };
    // Words are looked up a few positions ahead of their turn, so that their buckets are on
    // their way from memory when the turn comes.
    constexpr int64_t kBucketAhead = 24;
    constexpr int64_t kSlotsAhead = 12;
    constexpr int64_t kWordAhead = 6;
    constexpr int64_t kWalkAhead = 3;
    constexpr int kWalkSlotsAhead = 4;
    // Asks the memory for what growing the seed at (p1, q2) reads first, unless the letters
    // around them (p1's SeedContext `contextA`) rule it out.
    auto prefetchGrowth = [&](int64_t p1, uint32_t contextA, int64_t q2) {
        if (SeedTooShort(contextA, contextsB[static_cast<size_t>(q2 - 1)], k, f)) return;
        __builtin_prefetch(call.a.data() + p1 + k - 1);
        __builtin_prefetch(coveredA + p1 - 1);
    };
    auto prefetchSlotGrowth = [&](uint32_t s, int64_t q2) {
        if (seedContexts && s < slots.Size())
            prefetchGrowth(slots.Position(s), slots.Context(s), q2);
    };
    // Asks the memory for the position and the context of slot s.
    auto prefetchSlot = [&](uint32_t s) {
        if (s < slots.Size()) slots.Prefetch(s);
    };
    // Each stage reads what the stage before asked for a few words earlier.
    static_assert(kBucketAhead <= WordsOfB::kAhead);
    // In a text against itself the occurrences of the word at q2 from q2's own slot on lie at
    // or after q2, where the word's search ends: its walk goes up to that slot.
    auto walkEnd = [&](int64_t q2) { return call.self ? uncovered->SlotOf(q2) : slots.Size(); };
    auto fetchAhead = [&](int64_t p2) {
        if (p2 + kBucketAhead <= lastP2) {
            wordsOfB.Advance(p2 + kBucketAhead);
            wordsOfB.PrefetchBucket(p2 + kBucketAhead);
        }
        // A word at a position already covered on B starts its walk at its first uncovered
        // slot, which is asked for below once known (once gathered, at its place in the list).
        if (p2 + kSlotsAhead <= lastP2) {
            const uint32_t first = wordsOfB.CachedFirstSlot(p2 + kSlotsAhead);
            if (!(uncovered && coverB[static_cast<size_t>(p2 + kSlotsAhead)])) {
                prefetchSlot(first);
            } else if (gathered.Ready() && first < slots.Size()) {
                gathered.Prefetch(first);
            }
        }
        if (p2 + kWordAhead <= lastP2) {
            wordsOfB.PrefetchFirstWord(p2 + kWordAhead);
            const uint32_t first = wordsOfB.CachedFirstSlot(p2 + kWordAhead);
            if (gathered.Ready()) {
                if (first < slots.Size()) __builtin_prefetch(&gathered[gathered.From(first)]);
            } else if (uncovered && first < slots.Size()) {
                const uint32_t end = walkEnd(p2 + kWordAhead);
                const uint32_t walk = uncovered->Find(first);
                if (walk < end) {
                    prefetchSlot(walk);
                    const uint32_t next = uncovered->Find(walk + 1);
                    if (next < end) prefetchSlot(next);
                }
            }
        }
        if (uncovered && p2 + kWalkAhead <= lastP2) {
            const uint32_t first = wordsOfB.CachedFirstSlot(p2 + kWalkAhead);
            if (first < slots.Size() && gathered.Ready()) {
                size_t i = gathered.From(first);
                for (int step = 0; step < kWalkSlotsAhead && gathered[i].position != 0 &&
                                   !uncovered->Uncovered(gathered[i].slot);
                     ++step) {
                    ++i;
                }
                if (seedContexts && gathered[i].position != 0) {
                    prefetchGrowth(gathered[i].position, gathered[i].context, p2 + kWalkAhead);
                }
            } else if (first < slots.Size()) {
                const uint32_t walk = uncovered->Find(first);
                if (walk < walkEnd(p2 + kWalkAhead)) prefetchSlotGrowth(walk, p2 + kWalkAhead);
            }
        }
    };
    // Words are coded only with the walk, which comes with fetching ahead.
    for (int64_t p = 1; p <= std::min(kBucketAhead, lastP2); ++p) wordsOfB.Advance(p);
    for (int64_t p2 = 1; p2 <= lastP2; ++p2) {
        if (!call.self && uncovered && gathered.Due(*uncovered)) {
            gathered.Gather(*uncovered, slots, seedContexts);
        }
        if (fetch) fetchAhead(p2);
        const auto [first, last] = wordsOfB.Slots(p2);
        if (first == last) continue;
        retry.clear();
        if (seedContexts) contextB = contextsB[static_cast<size_t>(p2 - 1)];
        uint32_t s = first;
        const auto contextOfSlot = [&] { return slots.Context(s); };
        // While p2 is uncovered every occurrence is grown; once it is covered (from the start
        // or by a string kept on the way) the covered occurrences would be passed over: visit
        // the uncovered ones only.
        bool ended = false;
        constexpr uint32_t kGrowthAhead = 8;
        while (s < last && !(uncovered && coverB[static_cast<size_t>(p2)])) {
            if (fetch && s + kGrowthAhead < last) prefetchSlotGrowth(s + kGrowthAhead, p2);
            if (!examine(p2, slots.Position(s), contextOfSlot, false)) {
                ended = true;
                break;
            }
            ++s;
        }
        if (ended || !uncovered) continue;
        if (gathered.Ready()) {
            for (size_t i = gathered.From(s); gathered[i].slot < last; ++i) {
                const GatheredSlots::Entry& e = gathered[i];
                const auto contextOfEntry = [&e] { return e.context; };
                if (!uncovered->Uncovered(e.slot)) continue;
                if (!examine(p2, e.position, contextOfEntry, true)) break;
            }
            continue;
        }
        const uint32_t end = std::min(walkEnd(p2), last);
        // The walk's slots lie far apart in memory: fetchAhead asked for the first two, and each
        // step asks for the one kWalkSlotsAhead further on.
        s = uncovered->Find(s);
        uint32_t ahead = s;
        for (int i = 1; i < kWalkSlotsAhead && ahead < end; ++i) {
            ahead = uncovered->Find(ahead + 1);
            if (i >= 2 && ahead < end) prefetchSlot(ahead);
        }
        for (; s < end; s = uncovered->Find(s + 1)) {
            if (ahead < end) {
                ahead = uncovered->Find(ahead + 1);
                if (ahead < end) prefetchSlot(ahead);
            }
            if (!examine(p2, slots.Position(s), contextOfSlot, true)) break;
        }
    }
    return strings;
}

}  // namespace amplora::align::detail
