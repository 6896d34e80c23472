/*
 * Ranks candidate words by case-insensitive Levenshtein distance, for spelling suggestions.
 * ClosestWords scores every word with EditDistance, then sorts stably, so equally close words keep
 * their input order.
 */
#include "base/closest_words.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

namespace amplora::base {

size_t EditDistance(std::string_view a, std::string_view b) {
    // One row of the distance table is kept. `diagonal` carries the previous row's value at j-1.
    // Example: "cat" to "CART" costs 1 (insert r).
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(b[j - 1]));
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::vector<std::string> ClosestWords(std::string_view word, std::vector<std::string> words,
                                      size_t count) {
    std::vector<std::pair<size_t, std::string>> ranked;
    ranked.reserve(words.size());
    for (std::string& known : words)
        ranked.emplace_back(EditDistance(word, known), std::move(known));
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> closest;
    // A count larger than the list returns every word; a count of 0 returns none.
    for (size_t i = 0; i < ranked.size() && i < count; ++i)
        closest.push_back(std::move(ranked[i].second));
    return closest;
}

}  // namespace amplora::base
