#include "design/multiplex_sets.hpp"

#include <cstdlib>
#include <vector>

#include "report/number_format.hpp"

namespace amplora::design {
namespace {

class SetSearch {
  public:
    SetSearch(const PairConflictTable& conflicts, const MultiplexGroups& groups,
              std::span<const int32_t> lengths, const MultiplexSetRules& rules)
        : conflicts_(conflicts),
          groups_(groups),
          lengths_(lengths),
          rules_(rules),
          chosen_(static_cast<size_t>(groups.GroupCount()) + 1) {}

    MultiplexSetsFound Run(int32_t firstPair) {
        found_ = {};
        chosen_[1] = firstPair;
        Extend(2);
        return found_;
    }

  private:
    void Extend(int32_t level) {
        if (found_.count > rules_.limit) return;
        if (level > groups_.GroupCount()) {
            Complete();
            return;
        }
        for (int32_t q = groups_.First(level); q <= groups_.Last(level); ++q) {
            if (FitsChosen(q, level)) {
                chosen_[static_cast<size_t>(level)] = q;
                Extend(level + 1);
            }
        }
    }

    // True when `pair` forms no dimer with the pairs chosen so far and, with size control,
    // its product differs enough from theirs. Testing the sizes here rather than on complete
    // sets keeps the same sets and spares the search every extension of a set already lost.
    bool FitsChosen(int32_t pair, int32_t level) const {
        for (int32_t i = 1; i < level; ++i) {
            const int32_t other = chosen_[static_cast<size_t>(i)];
            if (conflicts_.Get(other, pair)) return false;
            if (rules_.sizeControl && std::abs(Length(other) - Length(pair)) < rules_.minSizeDiff) {
                return false;
            }
        }
        return true;
    }

    int32_t Length(int32_t pair) const { return lengths_[static_cast<size_t>(pair - 1)]; }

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
    std::vector<int32_t> chosen_;  // positions 1..group count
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
