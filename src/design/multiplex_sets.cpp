#include "design/multiplex_sets.hpp"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "report/number_format.hpp"

namespace amplora::design {
namespace {

// The depth-first search of one first pair. Besides the pairs' own test, it keeps for every
// pair of a later group the number of chosen pairs it cannot join, and leaves a branch as soon
// as the rest of the set can no longer be completed; the sets found and their order are those
// of the plain search.
class SetSearch {
  public:
    SetSearch(const PairConflictTable& conflicts, const MultiplexGroups& groups,
              std::span<const int32_t> lengths, const MultiplexSetRules& rules)
        : conflicts_(conflicts),
          groups_(groups),
          lengths_(lengths),
          rules_(rules),
          groupCount_(groups.GroupCount()),
          lastPair_(groups.ends.back()),
          chosen_(static_cast<size_t>(groupCount_) + 1),
          blocked_(static_cast<size_t>(lastPair_)),
          open_(static_cast<size_t>(groupCount_) + 1) {
        for (int32_t g = 1; g <= groupCount_; ++g) {
            for (int32_t p = groups.First(g); p <= groups.Last(g); ++p) {
                groupOf_.push_back(g);
                if (g > 1) byLength_.push_back(p);
            }
        }
        std::stable_sort(byLength_.begin(), byLength_.end(),
                         [&](int32_t a, int32_t b) { return Length(a) < Length(b); });
    }

    MultiplexSetsFound Run(int32_t firstPair) {
        found_ = {};
        Choose(1, firstPair);
        Extend(2);
        Block(1, firstPair, -1);
        return found_;
    }

  private:
    void Extend(int32_t level) {
        if (found_.count > rules_.limit) return;
        if (level > groupCount_) {
            Complete();
            return;
        }
        if (!CanComplete(level)) return;
        for (int32_t q = groups_.First(level); q <= groups_.Last(level); ++q) {
            if (blocked_[static_cast<size_t>(q - 1)] > 0) continue;
            Choose(level, q);
            Extend(level + 1);
            Block(level, q, -1);
        }
    }

    int32_t Length(int32_t pair) const { return lengths_[static_cast<size_t>(pair - 1)]; }

    // True when two pairs may share a tube: no dimer between them and, with size control,
    // products that differ enough.
    bool Compatible(int32_t a, int32_t b) const {
        if (conflicts_.Get(a, b)) return false;
        return !rules_.sizeControl || std::abs(Length(a) - Length(b)) >= rules_.minSizeDiff;
    }

    // Adds `delta` to the blocked count of every pair of the groups after `level` that cannot
    // join `pair`.
    void Block(int32_t level, int32_t pair, int32_t delta) {
        for (int32_t p = groups_.First(level + 1); p <= lastPair_; ++p) {
            if (!Compatible(pair, p)) blocked_[static_cast<size_t>(p - 1)] += delta;
        }
    }

    void Choose(int32_t level, int32_t pair) {
        chosen_[static_cast<size_t>(level)] = pair;
        Block(level, pair, 1);
    }

    // What any completion from `level` on needs: every remaining group still has a pair that
    // joins the chosen ones, and, with size control, that many such pairs have products at
    // least the minimal difference apart (counted greedily over the sorted lengths, which
    // gives the largest such number).
    bool CanComplete(int32_t level) {
        std::fill(open_.begin(), open_.end(), false);
        int32_t apart = 0;
        int32_t lastLength = 0;
        for (int32_t p : byLength_) {
            const auto i = static_cast<size_t>(p - 1);
            if (groupOf_[i] < level || blocked_[i] > 0) continue;
            open_[static_cast<size_t>(groupOf_[i])] = true;
            if (apart == 0 || Length(p) - lastLength >= rules_.minSizeDiff) {
                ++apart;
                lastLength = Length(p);
            }
        }
        if (rules_.sizeControl && apart < groupCount_ - level + 1) return false;
        for (int32_t g = level; g <= groupCount_; ++g) {
            if (!open_[static_cast<size_t>(g)]) return false;
        }
        return true;
    }

    void Complete() {
        std::string numbers;
        std::string sizes;
        for (size_t i = 1; i < chosen_.size(); ++i) {
            if (i > 1) {
                numbers += '-';
                sizes += ' ';
            }
            numbers += std::to_string(chosen_[i]);
            sizes += std::to_string(Length(chosen_[i]));
        }
        found_.text += numbers + "(" + sizes + ");";
        ++found_.count;
    }

    const PairConflictTable& conflicts_;
    const MultiplexGroups& groups_;
    std::span<const int32_t> lengths_;
    const MultiplexSetRules& rules_;
    int32_t groupCount_;
    int32_t lastPair_;
    std::vector<int32_t> chosen_;    // positions 1..group count
    std::vector<int32_t> blocked_;   // per pair (index p - 1): chosen pairs it cannot join
    std::vector<int32_t> groupOf_;   // per pair (index p - 1)
    std::vector<int32_t> byLength_;  // the pairs after group 1, shortest product first
    std::vector<bool> open_;         // per group: a pair could still join
    MultiplexSetsFound found_;
};

}  // namespace

MultiplexSetsFound SearchMultiplexSets(const PairConflictTable& conflicts,
                                       const MultiplexGroups& groups,
                                       std::span<const int32_t> lengths,
                                       const MultiplexSetRules& rules, int32_t firstPair) {
    return SetSearch(conflicts, groups, lengths, rules).Run(firstPair);
}

int32_t MultiplexSetLimit(double boxValue) {
    int64_t limit = report::RoundHalfEven(boxValue - 1.0);
    return (limit < 2 || limit > 1000) ? 99 : static_cast<int32_t>(limit);
}

}  // namespace amplora::design
