#pragma once
#include <string>
#include <string_view>

namespace amplora::oligo {

// The most plain variants one oligo may expand into, and the most oligos of one list.
inline constexpr int kMaxDegenerateVariants = 10000;
inline constexpr int kMaxDegenerateOligos = 100;

// Expands the degenerate letters (IUPAC n r y m w s v h d b k) of each blank-separated oligo
// of `oligoList`. Each oligo gives a group: a blank, the oligo itself, then its plain
// variants, separated by single blanks ("acn" gives " acn acc acg aca act"); the groups are
// joined in input order. An oligo that would give more than kMaxDegenerateVariants variants
// is not expanded: its group is a blank and the oligo alone. Oligos past the
// kMaxDegenerateOligos-th are left out of the result.
std::string ExpandDegenerate(std::string_view oligoList);

}  // namespace amplora::oligo
