#pragma once
// The stages of one engine call, shared by the three variants (see local_align.hpp).
#include <cstdint>
#include <string_view>
#include <vector>

#include "align/align_record.hpp"
#include "align/local_align.hpp"
#include "align/word_index.hpp"

namespace amplora::align::detail {

// A grown string: 1-based starts on both sides and its length in letters; a length of 0 or
// below marks a string used up or dropped. Signed 64-bit so that sums with large gaps and
// filter lengths cannot overflow.
struct SeedString {
    int64_t start1 = 0;
    int64_t start2 = 0;
    int64_t length = 0;
};

// One call after the parameter corrections: side A is the longer text.
struct EngineCall {
    AlignVariant variant = AlignVariant::Dna;
    std::string_view a, b;              // the letters compared
    std::string_view seedA, seedB;      // the texts the words are looked up in
    const WordIndex* indexA = nullptr;  // words of seedA, word size `wordSize`
    // Dna variant, from prepared texts (else null): SeedContext by slot of indexA, and B's
    // index with its contexts by slot.
    const base::LargeVector<uint32_t>* slotContextsA = nullptr;
    const WordIndex* indexB = nullptr;
    const base::LargeVector<uint32_t>* slotContextsB = nullptr;
    // From a prepared B that keeps them (else null): the keys of seedB's words by indexA, and
    // (Dna) their SeedContexts, both by position.
    const base::LargeVector<uint64_t>* keysB = nullptr;
    const base::LargeVector<uint32_t>* contextsB = nullptr;
    int64_t wordSize = 0;
    int64_t filterLength = 0;
    double threshold = 0;  // acceptance threshold t of the DNA variants
    bool self = false;
};

// Seeding and growing: the kept strings in the order they were found.
std::vector<SeedString> FindStrings(const EngineCall& call);

class StringOrder;

// The two passes after seeding share `order`: StringOrder(strings, filterLength) built over the
// kept strings. Each takes out of it every string it drops or uses up, so that the chain pass
// finds it as an order built afresh after the drop pass would be.

// Drops (negates the length of) every string lying inside another one that is at least as
// long, give or take `filterLength` on each end; a dropped string drops no other.
void DropContained(std::vector<SeedString>& strings, StringOrder& order, int64_t filterLength);

// Chains the strings into alignments and appends those of at least `minLength` columns.
void ChainStrings(const EngineCall& call, std::vector<SeedString>& strings, StringOrder& order,
                  int64_t maxGap, int64_t minLength, std::vector<AlignRecord>& results);

}  // namespace amplora::align::detail
