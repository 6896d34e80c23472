#include "oligo/degenerate_expansion.hpp"

#include <array>
#include <vector>

namespace amplora::oligo {
namespace {

struct DegenerateLetter {
    char letter;
    std::string_view bases;  // in the order the variants are made
};

// The expansion order of the letters and their base sets.
constexpr std::array<DegenerateLetter, 11> kDegenerateLetters = {{{'n', "cgat"},
                                                                  {'r', "ag"},
                                                                  {'y', "tc"},
                                                                  {'m', "ac"},
                                                                  {'w', "ta"},
                                                                  {'s', "gc"},
                                                                  {'v', "cga"},
                                                                  {'h', "cta"},
                                                                  {'d', "tga"},
                                                                  {'b', "cgt"},
                                                                  {'k', "tg"}}};

size_t SetSize(char c) {
    for (const auto& d : kDegenerateLetters) {
        if (d.letter == c) return d.bases.size();
    }
    return 1;
}

// The number of plain variants of `oligo`, or kMaxDegenerateVariants + 1 when it is larger.
size_t VariantCount(std::string_view oligo) {
    size_t count = 1;
    for (char c : oligo) {
        count *= SetSize(c);
        if (count > kMaxDegenerateVariants) return kMaxDegenerateVariants + 1;
    }
    return count;
}

// The plain variants of `oligo`: position by position in letter order, each variant is
// changed in place to the first base of the set and one copy per further base is appended.
std::vector<std::string> Variants(std::string_view oligo) {
    std::vector<std::string> variants{std::string(oligo)};
    variants.reserve(VariantCount(oligo));
    for (const auto& d : kDegenerateLetters) {
        for (size_t p = variants.front().find(d.letter); p != std::string::npos;
             p = variants.front().find(d.letter)) {
            size_t existing = variants.size();
            for (size_t v = 0; v < existing; ++v) {
                for (size_t b = 1; b < d.bases.size(); ++b) {
                    variants.push_back(variants[v]);
                    variants.back()[p] = d.bases[b];
                }
                variants[v][p] = d.bases[0];
            }
        }
    }
    return variants;
}

}  // namespace

std::string ExpandDegenerate(std::string_view oligoList) {
    std::string result;
    int oligos = 0;
    size_t pos = 0;
    while (pos < oligoList.size() && oligos < kMaxDegenerateOligos) {
        size_t end = oligoList.find(' ', pos);
        if (end == std::string_view::npos) end = oligoList.size();
        std::string_view oligo = oligoList.substr(pos, end - pos);
        pos = end + 1;
        if (oligo.empty()) continue;
        ++oligos;
        result += ' ';
        result += oligo;
        if (VariantCount(oligo) > kMaxDegenerateVariants) continue;
        for (const auto& variant : Variants(oligo)) {
            result += ' ';
            result += variant;
        }
    }
    return result;
}

}  // namespace amplora::oligo
