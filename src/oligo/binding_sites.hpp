#pragma once
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "oligo/seed_index.hpp"

namespace amplora::oligo {

// How many places of `templ`, on either strand, `primer` binds: exact copies plus sites found
// from 7-base seeds of the primer whose 7 bases at the primer's 3' end have more than
// 6 - mismatch3 matches and whose identity over the laid primer exceeds similarity - 0.1
// percent. Sites already counted are marked so that no place is counted twice. similarity
// above 100 counts as 100, below 50 as 80; mismatch3 above 5 as 2, below 0 as 1, and 0 when
// similarity is above 95. A primer or template shorter than 10 gives 0.
int32_t BindingSiteCount(std::string_view templ, std::string_view primer, int32_t mismatch3,
                         double similarity);

// BindingSiteCount on an indexed template.
int32_t BindingSiteCount(const SeedIndex& templ, std::string_view primer, int32_t mismatch3,
                         double similarity);

// BindingSiteCount of many primers against one indexed template. The per-position marks are
// allocated once and only the positions a count marked are cleared after it, so a count
// costs its seed visits, not the template's length. One counter serves one thread.
class BindingSiteCounter {
  public:
    explicit BindingSiteCounter(const SeedIndex& templ);

    int32_t Count(std::string_view primer, int32_t mismatch3, double similarity);

  private:
    const SeedIndex& index_;
    std::vector<uint8_t> marks_;               // 1..Lt, all 0 between counts
    std::vector<std::pair<int, int>> marked_;  // ranges the current count marked
};

}  // namespace amplora::oligo
