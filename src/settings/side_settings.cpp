#include "settings/side_settings.hpp"

#include <algorithm>
#include <vector>

#include "base/lenient_numbers.hpp"
#include "report/number_format.hpp"
#include "seq/alphabet.hpp"
#include "settings/option_tags.hpp"
#include "settings/settings_sides.hpp"
#include "settings/settings_values.hpp"

namespace amplora::settings {
namespace {

constexpr auto npos = std::string::npos;

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != npos;
}

// The scan settings of `side` before any tag.
SideSettings FromSettings(const Settings& s, const SideParameters& p) {
    SideSettings out;
    out.MinTm10 = p.minTm10;
    out.MaxTm10 = p.maxTm10;
    out.MinTm = p.minTm;
    out.MaxTm = p.maxTm;
    out.MinCG = p.minCG;
    out.MaxCG = p.maxCG;
    out.DimerTest = p.DimerTest == 1;
    out.Limit = s.LimitPrimers;
    out.CopyTest = p.CopyTest == 1;
    out.SortType = p.SortType;
    out.MinQuality = p.minQuality;
    out.MinLength = p.minprimerlen;
    out.MaxLength = p.maxprimerlen;
    out.nAl = p.nAl;
    out.nb5 = p.nb5;
    out.ProcentSimilar = s.ProcentSimilar;
    out.Mismatch5 = s.Mismatch5;
    out.ClampMask = s.CGclamMask;
    out.Overlap = p.Overlapping;
    out.LowComplexity = p.lowComplex;
    return out;
}

// Blanks the first occurrence of `piece` in `text`.
void BlankOut(std::string& text, std::string_view piece) {
    size_t at = text.find(piece);
    if (at != npos) std::fill_n(text.begin() + static_cast<std::ptrdiff_t>(at), piece.size(), ' ');
}

// Reads a sequence-text tag (fixed primer, SNP site) from `text`: the value trimmed and
// cleaned to nucleotide letters. The tag and its value are then blanked in `text` and in
// `title`, so that the value's letters are never read as further tags.
std::optional<std::string> TakeSequenceTag(std::string& text, std::string& title,
                                           std::string_view commonTag, Side side) {
    auto tag = FindSideTag(text, commonTag, side);
    if (!tag) return std::nullopt;
    auto value = TagValue(text, *tag);
    if (!value) return std::nullopt;
    std::string dna;
    seq::CleanSequence(seq::TrimBlanks(*value), dna);
    const std::string piece = *tag + *value;
    BlankOut(text, piece);
    BlankOut(title, piece);
    return dna;
}

// The SNP region: it ends on the site's last base on the strand the side reads.
void ApplySnp(SideDesign& d, const std::string& site, const std::string& dna, bool direct) {
    size_t found = dna.find(site);
    int32_t first = found == npos ? 0 : static_cast<int32_t>(found) + 1;
    int32_t siteEnd = first + static_cast<int32_t>(site.size()) - 1;
    int32_t length = static_cast<int32_t>(dna.size());
    int32_t maxLength = d.settings.MaxLength;
    if (direct) {
        d.region.start = std::max(1, siteEnd - maxLength);
        d.region.end = siteEnd;
    } else {
        d.region.start = siteEnd;
        d.region.end = std::min(length, siteEnd + maxLength);
    }
    d.snpSite = site;
    d.settings.SnpMode = true;
    d.region.set = true;
}

// "-pd" N1-N2 or N-e: the design region.
void ApplyPrimerRegion(SideDesign& d, std::string_view text, Side side, int32_t length) {
    auto tag = FindSideTag(text, "-pd", side);
    if (!tag) return;
    size_t from = text.find(*tag) + tag->size();
    size_t dash = text.find('-', from);
    if (dash == npos) return;
    int32_t n1 = base::ParseInteger(text.substr(from, dash - from));
    size_t blank = text.find(' ', dash);
    if (blank == npos) {
        d.region.start = n1;
        d.region.end = 0;
        return;
    }
    std::string_view rest = text.substr(dash, blank - dash);
    if (Contains(rest, "-e")) {
        d.region.start = length - n1;
        d.region.end = length;
    } else {
        d.region.start = n1;
        d.region.end = base::ParseInteger(rest);
    }
    d.region.set = true;
}

// The numbers the blank-separated pieces of `title` start with, rounded to whole numbers (0
// for a piece that does not start with a number); the piece after the last blank is left out.
std::vector<int64_t> TitleNumbers(const std::string& title) {
    std::vector<int64_t> values;
    size_t start = 0;
    for (size_t blank = title.find(' '); blank != npos; blank = title.find(' ', start)) {
        std::string_view piece(title.data() + start, blank - start);
        if (!piece.empty()) values.push_back(report::RoundHalfEven(base::PlainNumber(piece)));
        start = blank + 1;
    }
    return values;
}

// The title with its first bracketed part, brackets included, replaced by one blank.
std::string BlankBrackets(std::string_view title) {
    std::string text(title);
    size_t open = text.find('(');
    size_t close = text.find(')');
    if (open != npos && close != npos && close > open) {
        text.replace(open, close - open + 1, " ");
    }
    return text;
}

// Start and end from the numbers of the title (a name followed by positions). Numbers that
// name no stretch of the sequence (">HS11286 500000 bases": 500000 to 0) are not positions
// and change nothing, so such a title designs over the whole sequence.
void ApplyTitleNumbers(SideDesign& d, const std::vector<int64_t>& x, Side side, int32_t length) {
    int64_t start = d.region.start, end = d.region.end;
    if (side == Side::Left) {
        if (x.size() < 3) return;
        start = x[1];
        end = x[2];
        if (x[1] == 0 && x[2] > 0 && x.size() >= 4) {
            start = x[2];
            end = x[3];
        }
    } else {
        if (x.size() < 3 || x.size() > 6) return;
        start = x[x.size() - 2];
        end = x[x.size() - 1];
    }
    if (start < 1 || end <= start || start > length) return;
    d.region.start = static_cast<int32_t>(start);
    d.region.end = static_cast<int32_t>(std::min<int64_t>(end, INT32_MAX));
    d.region.set = true;
}

// "-tag" N1-N2: a target between N1 and N2; the left region ends at N1, the right starts at N2.
void ApplyTarget(SideDesign& d, std::string_view text, Side side, int32_t length) {
    size_t at = text.find("-tag");
    if (at == npos) return;
    size_t dash = text.find('-', at + 4);
    if (dash == npos) return;
    int32_t n1 = base::ParseInteger(text.substr(at + 4, dash - at - 4));
    size_t blank = text.find(' ', dash);
    if (side == Side::Left) {
        d.region.end = n1;
        if (d.region.start == 0) d.region.start = n1 - 300;
        if (d.region.start < 1) d.region.start = 1;
    } else {
        if (blank == npos) return;
        d.region.start = base::ParseInteger(text.substr(dash, blank - dash));
        if (d.region.start < 1 || d.region.start > length) d.region.start = 1;
        if (d.region.end == 0) d.region.end = d.region.start + 300;
        if (d.region.end > length) d.region.end = length;
    }
    d.region.set = true;
}

// Switch tags: the "=true" form, then the "=false" form, which wins.
void ApplySwitch(bool& value, std::string_view text, std::string_view tag, Side side) {
    if (FindSideTag(text, std::string(tag) + "=true", side)) value = true;
    if (FindSideTag(text, std::string(tag) + "=false", side)) value = false;
}

// The tag column of `rule` for `side`.
template <typename T>
const Limit& TagLimit(const SideParameterRule<T>& rule, Side side) {
    return side == Side::Left ? rule.leftTag : rule.rightTag;
}

void ApplyTemperatureTags(SideSettings& s, std::string_view text, Side side) {
    struct NumberTag {
        const char* tag;
        float SideSettings::*field;
        const SideParameterRule<float>& rule;
    };
    static const NumberTag tags[] = {
        {"-mntm10=", &SideSettings::MinTm10, kMinTm10},
        {"-mxtm10=", &SideSettings::MaxTm10, kMaxTm10},
        {"-mntm=", &SideSettings::MinTm, kMinTm},
        {"-mxtm=", &SideSettings::MaxTm, kMaxTm},
        {"-mncg=", &SideSettings::MinCG, kMinCG},
        {"-mxcg=", &SideSettings::MaxCG, kMaxCG},
    };
    for (const auto& t : tags) {
        if (auto n = SideTagNumber(text, t.tag, side, TagLimit(t.rule, side))) {
            s.*t.field = static_cast<float>(*n);
        }
    }
}

// Step 10: auto-detection, clamp mask, temperatures and CG, quality, repetition test, overlap.
void ApplyFilterTags(SideDesign& d, std::string_view text, Side side) {
    SideSettings& s = d.settings;
    ApplySwitch(d.autoDetect, text, "-ad", side);
    if (auto tag = FindSideTag(text, "-ccm=", side)) {
        size_t from = text.find(*tag) + tag->size();
        size_t end = text.find('<', from);
        if (end != npos) s.ClampMask = std::string(text.substr(from, end - from));
    }
    ApplyTemperatureTags(s, text, side);
    if (auto n = SideTagNumber(text, "-q=", side, TagLimit(kMinQuality, side))) {
        s.MinQuality = *n;
    }
    ApplySwitch(s.CopyTest, text, "-ct", side);
    if (FindSideTag(text, "-op=false", side)) s.Overlap = false;
}

}  // namespace

SideDesign MakeSideDesign(const Settings& settings, int32_t index, std::string_view title,
                          const std::string& dna, Side side, bool inversePcr) {
    const SideParameters p = GetSide(settings, side);
    SideDesign d;
    d.settings = FromSettings(settings, p);
    d.settings.SequenceIndex = index;
    d.settings.Dna = dna;
    d.autoDetect = p.SelfDetect == 1;
    const int32_t length = static_cast<int32_t>(dna.size());
    std::string text = OptionString(title);
    std::string wholeTitle = BlankBrackets(title);

    d.inverse = inversePcr;
    if (Contains(text, "-npcr")) d.inverse = false;
    if (Contains(text, "-ipcr")) d.inverse = true;

    SideSettings& s = d.settings;
    if (auto v = SideTagValue(text, "-mnpl=", side)) s.MinLength = base::ParseInteger(*v);
    if (auto v = SideTagValue(text, "-mxpl=", side)) s.MaxLength = base::ParseInteger(*v);
    s.MinLength = static_cast<int32_t>(TagLimit(kMinPrimerLength, side).Applied(s.MinLength, 0));
    if (s.MaxLength < s.MinLength) s.MaxLength = s.MinLength + 1;

    if (auto primer = TakeSequenceTag(text, wholeTitle, "-fp=", side);
        primer && primer->size() >= 10) {
        d.fixedPrimer = *primer;
        d.region.set = true;
    }
    if (auto site = TakeSequenceTag(text, wholeTitle, "-snp=", side); site && !site->empty()) {
        bool direct = (side == Side::Left) != d.inverse;
        ApplySnp(d, *site, dna, direct);
    }
    if (auto n = SideTagNumber(text, "-np=", side, kLimitPrimers.tag)) s.Limit = *n;
    if (FindSideTag(text, "-all", side)) {
        d.region = {1, length, true};
        s.Limit = kWholeSequencePrimers;
    }
    ApplyPrimerRegion(d, text, side, length);
    if (static_cast<int64_t>(d.region.start) + d.region.end < 10) {
        text = wholeTitle;
        ApplyTitleNumbers(d, TitleNumbers(text), side, length);
    }
    ApplyTarget(d, text, side, length);
    ApplyFilterTags(d, text, side);
    if (!d.region.set) {
        d.region.start = 1;
        d.region.end = length;
    }
    return d;
}

}  // namespace amplora::settings
