/*
 * Reads and writes the option tags typed after a sequence title's first blank. A tag is a plain
 * substring such as "-mnpl=" whose value runs to the next blank. Each side parameter has a common
 * form and "-l"/"-r" forms: reading prefers the side's own form, and writing uses the common form
 * whenever both sides agree. ReadProductSizeRange and ReadReportTags interpret a title directly.
 * ComLineLoad goes the other way, turning Settings into the tag string stored in `comline`.
 */
#include "settings/option_tags.hpp"

#include <algorithm>

#include "base/lenient_numbers.hpp"
#include "seq/alphabet.hpp"
#include "settings/settings_sides.hpp"
#include "settings/settings_values.hpp"

namespace amplora::settings {
namespace {

constexpr auto npos = std::string_view::npos;

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != npos;
}

// Appends " <tag>true" or " <tag>false" in the common form when both sides agree, else in
// the two side forms, left first.
void AppendSwitch(std::string& out, std::string_view tag, bool left, bool right) {
    // Returns const char*, so it can be appended to the std::string built from the tag.
    auto word = [](bool on) { return on ? "true" : "false"; };
    if (left == right) {
        out += " " + std::string(tag) + word(left);
    } else {
        out += " " + SideTag(tag, Side::Left) + word(left);
        out += " " + SideTag(tag, Side::Right) + word(right);
    }
}

// Appends " <tag>n" in the common form when both sides agree, else the two side forms.
template <typename T>
void AppendValue(std::string& out, std::string_view tag, T left, T right) {
    auto text = [](T value) {
        // Floating values are written through GeneralNumber, and integers through std::to_string.
        if constexpr (std::is_floating_point_v<T>) {
            return GeneralNumber(value);
        } else {
            return std::to_string(value);
        }
    };
    if (left == right) {
        out += " " + std::string(tag) + text(left);
    } else {
        out += " " + SideTag(tag, Side::Left) + text(left);
        out += " " + SideTag(tag, Side::Right) + text(right);
    }
}

}  // namespace

std::string OptionString(std::string_view title) {
    size_t blank = title.find(' ');
    // substr(blank) keeps the blank itself, so a title with options yields text starting with " ".
    return std::string(blank == npos ? title : title.substr(blank));
}

std::string TitleWithTags(std::string_view title, std::string_view tags) {
    std::string_view text = title;
    // Trailing CR, LF and blanks are trimmed so the tags land on the title's own line. For
    // example, ">seq1 \r\n" with "-np=5" becomes ">seq1 -np=5 \r\n".
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.remove_suffix(1);
    }
    // A title that trims to nothing still starts with ">".
    std::string tagged(text.empty() ? ">" : text);
    // The closing " \r\n" gives the last tag a following blank, which TagValue needs to find its
    // end.
    tagged.append(" ").append(tags).append(" \r\n");
    return tagged;
}

std::optional<std::string> TagValue(std::string_view text, std::string_view tag) {
    // Only the first occurrence counts. A value needs a blank after it: "-np=5" at the very end of
    // the text yields nothing.
    size_t at = text.find(tag);
    if (at == npos) return std::nullopt;
    size_t from = at + tag.size();
    size_t blank = text.find(' ', from);
    if (blank == npos) return std::nullopt;
    return std::string(text.substr(from, blank - from));
}

std::string SideTag(std::string_view commonTag, Side side) {
    // The common tag's leading '-' is replaced. For example, "-mnpl=" with Side::Right becomes
    // "-r" + "mnpl=" = "-rmnpl=".
    return std::string(side == Side::Left ? "-l" : "-r") + std::string(commonTag.substr(1));
}

std::optional<std::string> FindSideTag(std::string_view text, std::string_view commonTag,
                                       Side side) {
    std::string own = SideTag(commonTag, side);
    if (Contains(text, own)) return own;
    if (Contains(text, commonTag)) return std::string(commonTag);
    return std::nullopt;
}

std::optional<std::string> SideTagValue(std::string_view text, std::string_view commonTag,
                                        Side side) {
    auto tag = FindSideTag(text, commonTag, side);
    if (!tag) return std::nullopt;
    return TagValue(text, *tag);
}

std::optional<int32_t> SideTagNumber(std::string_view text, std::string_view commonTag, Side side,
                                     const Limit& accepted) {
    auto value = SideTagValue(text, commonTag, side);
    if (!value) return std::nullopt;
    // A value the limit rejects gives nothing, so the caller keeps its current value.
    int32_t number = base::ParseInteger(*value);
    if (!accepted.Accepts(number)) return std::nullopt;
    return number;
}

ProductSizeRange ReadProductSizeRange(std::string_view title) {
    ProductSizeRange range;
    // Only the first "(" and the first ")" after it are used. A '-' separator is tried before a
    // blank, so both "(100-500)" and "(100 500)" give 100 to 500.
    size_t open = title.find('(');
    if (open == npos) return range;
    size_t close = title.find(')', open);
    if (close == npos) return range;
    std::string_view inside = title.substr(open + 1, close - open - 1);
    size_t separator = inside.find('-');
    if (separator == npos) separator = inside.find(' ');
    if (separator == npos) return range;
    range.minimum = base::ParseInteger(inside.substr(0, separator));
    range.maximum = base::ParseInteger(inside.substr(separator + 1));
    return range;
}

ReportTags ReadReportTags(const Settings& settings, std::string_view title) {
    ReportTags tags;
    // An explicit off tag beats an on tag for the same side; with neither, the settings' box
    // decides.
    auto list = [&](bool box, std::string_view off, std::string_view on) {
        if (Contains(title, off)) return false;
        if (Contains(title, on)) return true;
        return box;
    };
    tags.leftList = list(settings.LPrimerReport, "-lpr=false", "-lpr=true");
    tags.rightList = list(settings.RPrimerReport, "-rpr=false", "-rpr=true");
    // The common "-pr=" overrides both side forms, and "-pr=true" is checked first, so it wins
    // when both forms appear.
    if (Contains(title, "-pr=true")) {
        tags.leftList = tags.rightList = true;
    } else if (Contains(title, "-pr=false")) {
        tags.leftList = tags.rightList = false;
    }
    // Combinations are turned off only by an explicit "-pcr=false".
    tags.combinations = !Contains(title, "-pcr=false");
    tags.combinationLimit = settings.LimitCPrimers;
    if (auto value = TagValue(title, "-npc=")) tags.combinationLimit = base::ParseInteger(*value);
    // "-all" raises the limit to at least 50 but never lowers it. For example, "-npc=20 -all"
    // gives 50, while "-npc=80 -all" keeps 80.
    if (Contains(title, "-all")) {
        tags.combinationLimit = std::max(tags.combinationLimit, kWholeSequenceCombinations);
    }
    return tags;
}

std::string ComLineLoad(const Settings& settings) {
    const SideParameters l = GetSide(settings, Side::Left);
    const SideParameters r = GetSide(settings, Side::Right);
    std::string out;
    AppendValue(out, "-mnpl=", l.minprimerlen, r.minprimerlen);
    AppendValue(out, "-mxpl=", l.maxprimerlen, r.maxprimerlen);
    // LimitPrimers is a general value, so it is always written once, without side forms.
    out += " -np=" + std::to_string(settings.LimitPrimers);
    AppendSwitch(out, "-ad=", l.SelfDetect == 1, r.SelfDetect == 1);
    AppendValue(out, "-mntm10=", l.minTm10, r.minTm10);
    AppendValue(out, "-mxtm10=", l.maxTm10, r.maxTm10);
    AppendValue(out, "-mntm=", l.minTm, r.minTm);
    AppendValue(out, "-mxtm=", l.maxTm, r.maxTm);
    AppendValue(out, "-mncg=", l.minCG, r.minCG);
    AppendValue(out, "-mxcg=", l.maxCG, r.maxCG);
    AppendValue(out, "-q=", l.minQuality, r.minQuality);
    AppendSwitch(out, "-ct=", l.CopyTest == 1, r.CopyTest == 1);
    // A side that reports also gets its own "-lpr=true" or "-rpr=true", in addition to the "-pr="
    // switch written below.
    if (l.PrimerReport) out += " -lpr=true";
    if (r.PrimerReport) out += " -rpr=true";
    AppendSwitch(out, "-op=", l.Overlapping, r.Overlapping);
    AppendSwitch(out, "-pr=", l.PrimerReport, r.PrimerReport);
    // The mask is appended as it stands, blanks included.
    out += " -ccm=" + settings.CGclamMask;
    return out;
}

}  // namespace amplora::settings
