#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace amplora::base {

// Edits (insertions, deletions, changes of one letter) needed to turn `a` into `b`, letters
// compared with case ignored.
size_t EditDistance(std::string_view a, std::string_view b);

// Up to `count` of `words` closest in spelling to `word`, closest first; words equally close
// keep their order.
std::vector<std::string> ClosestWords(std::string_view word, std::vector<std::string> words,
                                      size_t count);

}  // namespace amplora::base
