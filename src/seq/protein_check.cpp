/*
 * Decides whether a table holds protein by sorting characters of the records' Dna texts, taken in
 * table order up to 2^20 in all, into base letters, other letters and the rest, through a
 * 256-entry lookup built at compile time.
 */
#include "seq/protein_check.hpp"

#include <array>
#include <cstdint>
#include <string_view>

namespace amplora::seq {
namespace {

constexpr size_t kCharactersLooked = size_t{1} << 20;

// 1 for a base letter, 2 for another letter, 0 for anything else.
constexpr std::array<uint8_t, 256> kLetterKind = [] {
    std::array<uint8_t, 256> kind{};
    for (char c = 'a'; c <= 'z'; ++c) {
        const uint8_t k = std::string_view("acgtun").find(c) != std::string_view::npos ? 1 : 2;
        kind[static_cast<unsigned char>(c)] = k;
        kind[static_cast<unsigned char>(c - 'a' + 'A')] = k;
    }
    // The stop sign counts with the non-base letters.
    kind['*'] = 2;
    return kind;
}();

}  // namespace

bool LooksLikeProtein(const SequenceTable& table) {
    int64_t counts[3] = {0, 0, 0};
    size_t left = kCharactersLooked;
    for (const SequenceRecord& record : table) {
        const std::string_view text = std::string_view(record.Dna).substr(0, left);
        for (const char c : text) ++counts[kLetterKind[static_cast<unsigned char>(c)]];
        // A record longer than what is left is cut at the budget; once left reaches 0 the
        // remaining records are not looked at.
        left -= text.size();
        if (left == 0) break;
    }
    // A tie, including a table with no letters at all, reads as nucleotides.
    return counts[2] > counts[1];
}

}  // namespace amplora::seq
