#pragma once
// The seeded local alignment engine.
//
// Each variant finds the similar stretches two texts share and returns them as gapped
// alignments. Words of `WordSize` letters of the shorter text are looked up in the longer one;
// each hit is grown both ways while it tolerates isolated mismatches; grown strings longer than
// `FilterLength` and similar enough are kept; strings lying inside longer ones are dropped;
// strings that follow one another on both texts with at most `MaxGap` letters between them are
// chained into one alignment with "-" padding.
//
//   std::vector<AlignRecord> found;
//   int32_t count = LocalAlign(20, listText, query, 15, 5, 75.0f, 20, found);
//
// Parameters, in the order of every variant:
//   MinAlignLength     alignments with fewer columns are not returned (letters)
//   first, second      the two texts, lower case; any bytes (titles, blanks and line ends are
//                      compared like letters). Either may be the longer.
//   FilterLength       a grown string must be longer than this to be kept (letters)
//   WordSize           seed word size K (letters)
//   SimilarityPercent  local similarity a string needs, 20..100 (% ; others become 90)
//   MaxGap             the largest distance on each text between chained strings (letters)
//   results            cleared, then filled with the alignments in the order found
// Corrections: similarity above 100 or below 20 becomes 90; a word size below 2 becomes 2
// (below 5 becomes 7 for LocalAlignPuPy); a filter length not above the word size becomes word
// size + 2; when the shorter text is not above the filter length, the filter length becomes
// that length - 1.
//
// Side 1 of every record (`Start1`, `Seq1`) is the longer text, the first one when both have
// the same length: a caller that needs a fixed side swaps the record's sides back. Equal texts
// (equal after the purine/pyrimidine reduction for LocalAlignPuPy) are a self comparison: the
// first record is the whole text against itself, similarity 1, and only strings with side 1
// before side 2 follow.
//
// Aligning many texts against one: build a PreparedText of the one text once (it indexes the
// text's words for the variant and word size) and pass it in place of the string in every
// call; it may be either argument and may be shared by threads. The prepared index is used
// when that text is the longer side and the call's corrected word size matches; otherwise the
// call indexes the longer text itself. Calls keep no state and may run on several threads.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "align/align_record.hpp"
#include "align/word_index.hpp"

namespace amplora::align {

// The engine variant: nucleotides, nucleotides seeded on the purine/pyrimidine reduction, or
// amino acids.
enum class AlignVariant { Dna, PurPyr, Protein };

// The word size a call of `variant` runs with for `WordSize`.
int64_t CorrectedWordSize(AlignVariant variant, int64_t WordSize);

// A text prepared once for many engine calls of one variant and word size: the text, its
// seeding form (the purine/pyrimidine reduction for AlignVariant::PurPyr) and the index of the
// seeding form's words. Immutable after construction.
class PreparedText {
  public:
    // `WordSize` as the calls will pass it (the variant's correction is applied here).
    PreparedText(std::string text, AlignVariant variant, int64_t WordSize);
    PreparedText(const PreparedText&) = delete;
    PreparedText& operator=(const PreparedText&) = delete;

    const std::string& Text() const { return text_; }
    std::string_view SeedText() const;
    AlignVariant Variant() const { return variant_; }
    const WordIndex& Index() const { return index_; }
    // AlignVariant::Dna only (else empty): the letters around each word of Index(), slot by
    // slot, which let a call pass over seeds that cannot grow long enough.
    const base::LargeVector<uint32_t>& SlotContexts() const { return slotContexts_; }

    // A text of at most kKeptLetters letters, the shorter side of most of its calls, keeps
    // what such a call reads of it word by word, so that the calls need not work it out again:
    // the keys of its seeding form's words by Index() ([p - 1] for the word at 1-based p) and,
    // for AlignVariant::Dna, the words' SeedContexts. Null for a longer text (and the contexts
    // for the other variants).
    static constexpr size_t kKeptLetters = size_t{1} << 16;
    const base::LargeVector<uint64_t>* KeptKeys() const { return kept_ ? &keys_ : nullptr; }
    const base::LargeVector<uint32_t>* KeptContexts() const {
        return kept_ && variant_ == AlignVariant::Dna ? &contexts_ : nullptr;
    }

  private:
    std::string text_;
    std::string reduced_;  // PurPyr only
    AlignVariant variant_;
    WordIndex index_;
    base::LargeVector<uint32_t> slotContexts_;
    bool kept_;
    base::LargeVector<uint64_t> keys_;      // kept texts only
    base::LargeVector<uint32_t> contexts_;  // kept Dna texts only
};

// One side of an engine call: a plain text or a prepared one.
class AlignText {
  public:
    AlignText(std::string_view text) : text_(text) {}
    AlignText(const std::string& text) : text_(text) {}
    AlignText(const char* text) : text_(text) {}
    AlignText(const PreparedText& prepared) : text_(prepared.Text()), prepared_(&prepared) {}

    std::string_view Text() const { return text_; }
    const PreparedText* Prepared() const { return prepared_; }

  private:
    std::string_view text_;
    const PreparedText* prepared_ = nullptr;
};

// Nucleotide texts: partial matches of the degenerate code (similarity above 0.4) are taken
// while growing; a string needs (letters - mismatch tally) / letters above similarity - 0.1 %.
// Returns the number of records.
int32_t LocalAlign(int32_t MinAlignLength, AlignText first, AlignText second, int32_t FilterLength,
                   int32_t WordSize, float SimilarityPercent, int32_t MaxGap,
                   std::vector<AlignRecord>& results);

// Nucleotide texts seeded on their purine/pyrimidine reduction (a, g -> r; c, t -> y): any
// partial match is taken while growing; a string needs similarity above similarity - 1 %.
int32_t LocalAlignPuPy(int32_t MinAlignLength, AlignText first, AlignText second,
                       int32_t FilterLength, int32_t WordSize, float SimilarityPercent,
                       int32_t MaxGap, std::vector<AlignRecord>& results);

// Amino-acid texts scored by ProteinScore: a string needs a positive score tally; the
// similarity percent is corrected but not used.
int32_t LocalAlignProtein(int32_t MinAlignLength, AlignText first, AlignText second,
                          int32_t FilterLength, int32_t WordSize, float SimilarityPercent,
                          int32_t MaxGap, std::vector<AlignRecord>& results);

// The variant chosen by `variant`.
int32_t LocalAlignVariant(AlignVariant variant, int32_t MinAlignLength, AlignText first,
                          AlignText second, int32_t FilterLength, int32_t WordSize,
                          float SimilarityPercent, int32_t MaxGap,
                          std::vector<AlignRecord>& results);

// `row` with every "-" removed.
std::string RemoveGaps(std::string_view row);

}  // namespace amplora::align
