#include "repeats/motif_table.hpp"

#include <array>

namespace amplora::repeats {
namespace {

constexpr std::string_view kLetters = "atcg";

// The index of a letter in the order a, t, c, g; -1 for any other character.
int LetterRank(char c) {
    const auto at = kLetters.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// True when `word` is some shorter word written more than once ("aa", "atat").
bool RepeatsShorterWord(std::string_view word) {
    for (size_t period = 1; period < word.size(); ++period) {
        if (word.size() % period != 0) continue;
        if (word.substr(period) == word.substr(0, word.size() - period)) return true;
    }
    return false;
}

// The word of `length` letters whose letter ranks are the base-4 digits of `number`.
std::string WordOfNumber(int number, int length) {
    std::string word(static_cast<size_t>(length), ' ');
    for (int i = length - 1; i >= 0; --i) {
        word[static_cast<size_t>(i)] = kLetters[static_cast<size_t>(number % 4)];
        number /= 4;
    }
    return word;
}

std::vector<RepeatMotif> BuildTable() {
    std::vector<RepeatMotif> table;
    for (int length = 1; length <= 4; ++length) {
        int words = 1 << (2 * length);
        for (int number = 0; number < words; ++number) {
            std::string unit = WordOfNumber(number, length);
            if (RepeatsShorterWord(unit)) continue;
            RepeatMotif motif;
            motif.unitLength = length;
            motif.unitCount = MotifUnitCount(length);
            for (int copy = 0; copy < motif.unitCount; ++copy) motif.text += unit;
            table.push_back(std::move(motif));
        }
    }
    return table;
}

constexpr size_t kUnitKeys = 4 + 16 + 64 + 256;

// A distinct key 0..kUnitKeys - 1 for every word of one to four letters a, t, c, g (its
// letter ranks read as a base-4 number, after the keys of all shorter words); -1 otherwise.
int UnitKey(std::string_view unit) {
    static constexpr int kOffsets[] = {0, 0, 4, 20, 84};
    if (unit.empty() || unit.size() > 4) return -1;
    int key = 0;
    for (char c : unit) {
        const int rank = LetterRank(c);
        if (rank < 0) return -1;
        key = key * 4 + rank;
    }
    return kOffsets[unit.size()] + key;
}

std::array<int32_t, kUnitKeys> BuildIndex(const std::vector<RepeatMotif>& table) {
    std::array<int32_t, kUnitKeys> index{};
    index.fill(-1);
    for (size_t i = 0; i < table.size(); ++i) {
        index[static_cast<size_t>(UnitKey(table[i].Unit()))] = static_cast<int32_t>(i);
    }
    return index;
}

}  // namespace

int32_t MotifUnitCount(int32_t unitLength) {
    return unitLength == 4 ? 5 : 6;
}

const std::vector<RepeatMotif>& MotifTable() {
    static const std::vector<RepeatMotif> table = BuildTable();
    return table;
}

int32_t MotifIndex(std::string_view unit) {
    static const auto index = BuildIndex(MotifTable());
    const int key = UnitKey(unit);
    return key < 0 ? -1 : index[static_cast<size_t>(key)];
}

}  // namespace amplora::repeats
