#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "base/large_buffer.hpp"
#include "oligo/packed_bases.hpp"
#include "oligo/seed_index.hpp"

namespace amplora::oligo {

// Where a binding primer lies.
enum class SiteStrand : int32_t {
    Direct = 1,         // the primer's own sequence lies on the given strand
    Complementary = 2,  // its reverse complement does (the primer binds the given strand)
};

// One place a primer binds a template, as the seeded search lays it.
struct BindingSite {
    SiteStrand strand = SiteStrand::Direct;
    // 1-based first position of the laid part in the laid oligo: the primer on the direct
    // strand, its reverse complement on the complementary one.
    int32_t primerStart = 1;
    // 1-based first template position of the laid part; below 1 where the laid oligo hangs
    // over the template's start (those positions count as mismatches).
    int32_t templateStart = 1;
    int32_t length = 0;   // positions laid
    int32_t matches = 0;  // laid positions whose letters agree
    bool exact = false;   // an exact copy of the whole laid oligo
};

// The matching rules shared by the binding-site count and the site search, corrected as both
// correct them: similarity above 100 counts as 100, below 50 as 80; mismatch3 above 5 as 2,
// below 0 as 1, and 0 when similarity is above 95.
struct SiteRules {
    SiteRules(int32_t mismatch3, double similarity);
    int32_t mismatch3;  // mismatches allowed among the 7 positions at the primer's 3' end
    double similarity;  // percent; a site's identity must exceed similarity - 0.1
};

// The seeded matcher over one indexed template: exact copies of the primer first, then sites
// grown from 7-base seeds of the primer, nearest its 3' end first, whose 7 positions at the
// primer's 3' end hold at most mismatch3 mismatches and whose identity over the laid part
// exceeds similarity - 0.1 percent; then the same for the primer's reverse complement.
// Template positions of a found site are marked, and a seed found at a marked position is not
// laid again: the marks are shared by both strands of one primer and cleared for the next.
// A primer under 10 bases has no sites.
class BindingSiteFinder {
  public:
    explicit BindingSiteFinder(const SeedIndex& templ);

    // The sites of `primer`, direct strand first, in the order they are found; with a
    // `limit`, the search stops once that many are found (for callers that only ask whether a
    // primer binds more than so many times). The list is overwritten by the next call.
    const std::vector<BindingSite>& Find(std::string_view primer, const SiteRules& rules,
                                         size_t limit = std::numeric_limits<size_t>::max());

    size_t TemplateLength() const { return templ_.size(); }

  private:
    // The oligo being laid: its text, and its packed bases when all its letters are plain.
    struct LaidOligo {
        explicit LaidOligo(std::string_view oligo);
        std::string_view text;
        PackedBases packed;
        bool plain;
    };

    void FindDirect(const LaidOligo& primer);
    void FindComplementary(const LaidOligo& antiPrimer);
    void FindExactCopies(std::string_view oligo, SiteStrand strand);
    template <typename Visit>
    void ForEachUnmarkedSeed(std::string_view oligo, int s, Visit visit);
    bool Marked(int q) const;
    // True when the rules reject a site of an oligo of `oligoLength` with one mismatch.
    bool NoMismatchAllowed(size_t oligoLength) const;
    bool Full() const { return sites_.size() >= limit_; }
    int Matches(const LaidOligo& oligo, const BindingSite& site, int first, int count) const;
    void Accept(const LaidOligo& oligo, BindingSite site, int end3First);
    void Mark(int first, int length);

    const SeedIndex& index_;
    std::string_view templ_;
    int lt_;
    // The template's bases packed, so that a laid oligo is compared 32 positions at a time.
    PackedBases packedTemplate_;
    SiteRules rules_{0, 100};
    size_t limit_ = 0;
    base::LargeVector<uint8_t> marks_;  // 1..Lt
    std::vector<BindingSite> sites_;
};

// How many places of `templ`, on either strand, `primer` binds: the number of sites
// BindingSiteFinder finds. A primer or template shorter than 10 gives 0.
int32_t BindingSiteCount(std::string_view templ, std::string_view primer, int32_t mismatch3,
                         double similarity);

// BindingSiteCount on an indexed template.
int32_t BindingSiteCount(const SeedIndex& templ, std::string_view primer, int32_t mismatch3,
                         double similarity);

// BindingSiteCount of many primers against one indexed template: the finder's marks are
// allocated once and only the positions a count marked are cleared after it, and the
// template's bases are packed once, so a count costs its seed visits, not the template's
// length. One counter serves one thread.
class BindingSiteCounter {
  public:
    explicit BindingSiteCounter(const SeedIndex& templ) : finder_(templ) {}

    // BindingSiteCount of `primer`; with a `limit`, the count stops there (min(count, limit)).
    int32_t Count(std::string_view primer, int32_t mismatch3, double similarity,
                  int32_t limit = std::numeric_limits<int32_t>::max());

  private:
    BindingSiteFinder finder_;
};

}  // namespace amplora::oligo
