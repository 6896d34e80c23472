/*
 * Runs all three variants through one routine. It corrects the parameters, puts the longer text on
 * side A, and takes each side's seeding form. It reuses a PreparedText's index, keys and contexts
 * where they fit the call. Then it grows, orders, prunes and chains seed strings into records.
 * PreparedText builds those parts once, so repeated calls against one text can skip that work.
 */
#include "align/local_align.hpp"
#include "align/engine_similarity.hpp"

#include <optional>
#include <utility>

#include "align/engine_parts.hpp"
#include "align/seed_context.hpp"
#include "align/string_order.hpp"
#include "seq/alphabet.hpp"

namespace amplora::align {
namespace {

// A prepared index serves a call only when it was built for the same variant and the same
// corrected word size.
bool SamePrepared(const PreparedText* prepared, AlignVariant variant, int64_t wordSize) {
    return prepared != nullptr && prepared->Variant() == variant &&
           prepared->Index().WordSize() == wordSize;
}

// The seeding form of one side: the prepared one when it fits the call, else made here.
std::string_view SeedOf(const AlignText& side, AlignVariant variant, std::string& storage) {
    // Only PurPyr seeds on a form that differs from the text; the reduction is written into the
    // caller's storage, which must outlive the returned view.
    if (variant != AlignVariant::PurPyr) return side.Text();
    const PreparedText* prepared = side.Prepared();
    if (prepared != nullptr && prepared->Variant() == AlignVariant::PurPyr) {
        return prepared->SeedText();
    }
    storage = seq::PurPyrCode(side.Text());
    return storage;
}

int32_t Run(AlignVariant variant, int32_t MinAlignLength, AlignText first, AlignText second,
            int32_t FilterLength, int32_t WordSize, float SimilarityPercent, int32_t MaxGap,
            std::vector<AlignRecord>& results) {
    results.clear();
    SimilarityPercent = CorrectedSimilarity(SimilarityPercent);
    detail::EngineCall call;
    call.variant = variant;
    // The threshold is a fraction just under the percent: 90 gives 0.899 for Dna and Protein, and
    // 0.89 for PurPyr.
    call.threshold = variant == AlignVariant::PurPyr ? (SimilarityPercent - 1.0) / 100
                                                     : (SimilarityPercent - 0.1) / 100;
    call.wordSize = CorrectedWordSize(variant, WordSize);
    int64_t filter = FilterLength;
    // A filter that is not above the word size is raised: word size 5 with filter 3 gives 7.
    if (filter <= call.wordSize) filter = call.wordSize + 2;
    // The strict comparison keeps the first text on side A when both lengths tie.
    if (first.Text().size() < second.Text().size()) std::swap(first, second);
    call.a = first.Text();
    call.b = second.Text();
    std::string seedStorageA, seedStorageB;
    call.seedA = SeedOf(first, variant, seedStorageA);
    call.seedB = SeedOf(second, variant, seedStorageB);
    // Self comparison is decided on the seeding forms, so PurPyr texts with equal reductions count
    // as the same text.
    call.self = call.seedA == call.seedB;
    const int64_t lb = static_cast<int64_t>(call.b.size());
    if (lb <= filter) filter = lb - 1;
    call.filterLength = filter;

    const int64_t la = static_cast<int64_t>(call.a.size());
    if (call.self) {
        results.push_back({static_cast<int32_t>(la), 1, 1, std::string(call.a), std::string(call.b),
                           std::string(static_cast<size_t>(la), '|'), 1.0f});
    }
    // Nothing past the self record is searched unless the shorter side has at least filter + 2
    // letters. After the clamp above, a side no longer than the filter always stops here.
    if (lb - filter - 1 < 1) return static_cast<int32_t>(results.size());

    // Holds the index built here when the prepared one does not fit. call.indexA points into it,
    // so it must live until chaining is done.
    std::optional<WordIndex> ownIndex;
    if (SamePrepared(first.Prepared(), variant, call.wordSize)) {
        call.indexA = &first.Prepared()->Index();
        if (variant == AlignVariant::Dna) call.slotContextsA = &first.Prepared()->SlotContexts();
    } else {
        ownIndex.emplace(call.seedA, call.wordSize);
        call.indexA = &*ownIndex;
    }
    if (SamePrepared(second.Prepared(), variant, call.wordSize)) {
        const PreparedText& b = *second.Prepared();
        // The shorter side's kept keys are reused only when its index keys words the way side A's
        // index does; for Dna its index and slot contexts are passed as well.
        if (b.Index().SameKeys(*call.indexA)) call.keysB = b.KeptKeys();
        call.contextsB = b.KeptContexts();
        if (variant == AlignVariant::Dna) {
            call.indexB = &b.Index();
            call.slotContextsB = &b.SlotContexts();
        }
    }
    // Seed hits are grown into strings and ordered. When there are two or more, strings lying
    // inside others are dropped, and the rest are chained into results.
    std::vector<detail::SeedString> strings = detail::FindStrings(call);
    detail::StringOrder order(strings, call.filterLength);
    if (strings.size() > 1) detail::DropContained(strings, order, call.filterLength);
    detail::ChainStrings(call, strings, order, MaxGap, MinAlignLength, results);
    return static_cast<int32_t>(results.size());
}

}  // namespace

float CorrectedSimilarity(float SimilarityPercent) {
    // A percent outside 20..100 becomes 90; 20 and 100 themselves are kept.
    return SimilarityPercent >= 20 && SimilarityPercent <= 100 ? SimilarityPercent : 90;
}

int64_t CorrectedWordSize(AlignVariant variant, int64_t WordSize) {
    if (variant == AlignVariant::PurPyr) return WordSize < 5 ? 7 : WordSize;
    return WordSize < 2 ? 2 : WordSize;
}

// The initializers rely on declaration order: reduced_ reads text_ after the move, and index_
// calls SeedText(), which needs variant_ and reduced_ already set.
PreparedText::PreparedText(std::string text, AlignVariant variant, int64_t WordSize)
    : text_(std::move(text)),
      reduced_(variant == AlignVariant::PurPyr ? seq::PurPyrCode(text_) : std::string()),
      variant_(variant),
      index_(SeedText(), CorrectedWordSize(variant, WordSize)),
      kept_(text_.size() <= kKeptLetters) {
    if (kept_) {
        keys_ = index_.WordKeys(SeedText());
        if (variant == AlignVariant::Dna)
            contexts_ = detail::SeedContexts(text_, index_.WordSize());
    }
    if (variant != AlignVariant::Dna) return;
    // Slot contexts come from the kept per-word contexts when they exist; otherwise they are
    // worked out from the text.
    slotContexts_ =
        kept_ ? detail::SlotContexts(index_, contexts_) : detail::SlotContexts(index_, text_);
}

std::string_view PreparedText::SeedText() const {
    return variant_ == AlignVariant::PurPyr ? std::string_view(reduced_) : std::string_view(text_);
}

int32_t LocalAlign(int32_t MinAlignLength, AlignText first, AlignText second, int32_t FilterLength,
                   int32_t WordSize, float SimilarityPercent, int32_t MaxGap,
                   std::vector<AlignRecord>& results) {
    return Run(AlignVariant::Dna, MinAlignLength, first, second, FilterLength, WordSize,
               SimilarityPercent, MaxGap, results);
}

int32_t LocalAlignPuPy(int32_t MinAlignLength, AlignText first, AlignText second,
                       int32_t FilterLength, int32_t WordSize, float SimilarityPercent,
                       int32_t MaxGap, std::vector<AlignRecord>& results) {
    return Run(AlignVariant::PurPyr, MinAlignLength, first, second, FilterLength, WordSize,
               SimilarityPercent, MaxGap, results);
}

int32_t LocalAlignProtein(int32_t MinAlignLength, AlignText first, AlignText second,
                          int32_t FilterLength, int32_t WordSize, float SimilarityPercent,
                          int32_t MaxGap, std::vector<AlignRecord>& results) {
    return Run(AlignVariant::Protein, MinAlignLength, first, second, FilterLength, WordSize,
               SimilarityPercent, MaxGap, results);
}

int32_t LocalAlignVariant(AlignVariant variant, int32_t MinAlignLength, AlignText first,
                          AlignText second, int32_t FilterLength, int32_t WordSize,
                          float SimilarityPercent, int32_t MaxGap,
                          std::vector<AlignRecord>& results) {
    return Run(variant, MinAlignLength, first, second, FilterLength, WordSize, SimilarityPercent,
               MaxGap, results);
}

std::string RemoveGaps(std::string_view row) {
    std::string out;
    out.reserve(row.size());
    for (char c : row) {
        if (c != '-') out.push_back(c);
    }
    return out;
}

}  // namespace amplora::align
