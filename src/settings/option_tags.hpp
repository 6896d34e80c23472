#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "settings/settings.hpp"

namespace amplora::settings {

// The option string of a title: from its first blank to its end (the whole title without one).
std::string OptionString(std::string_view title);

// `title` (a stored title, ">" + text + " \r\n") with `tags` written at the end of its text,
// after one blank, as if the user had typed them there.
std::string TitleWithTags(std::string_view title, std::string_view tags);

// The value of the tag `tag` in `text`: from the character after the tag's first occurrence
// (plain, case-sensitive search) to the character before the next blank. Nothing when the tag
// is absent or no blank follows it.
std::optional<std::string> TagValue(std::string_view text, std::string_view tag);

// The form of a common tag ("-mnpl=") for one side ("-lmnpl=", "-rmnpl=").
std::string SideTag(std::string_view commonTag, Side side);

// The tag of `side` that `text` holds: its own form when present, otherwise the common form.
// Returns the tag text found, or nothing when neither occurs.
std::optional<std::string> FindSideTag(std::string_view text, std::string_view commonTag,
                                       Side side);

// The value of a side's tag (own form first, then the common form), as TagValue reads it.
std::optional<std::string> SideTagValue(std::string_view text, std::string_view commonTag,
                                        Side side);

// The value of a side's numeric tag read by ParseInteger, when `accepted` accepts it.
std::optional<int32_t> SideTagNumber(std::string_view text, std::string_view commonTag, Side side,
                                     const Limit& accepted);

// Allowed PCR product lengths in bases, from the title's bracketed pair "(N1-N2)".
struct ProductSizeRange {
    int32_t minimum = 30;
    int32_t maximum = 10000;
};

// The product size range of a title; 30 … 10000 unless it holds "(" N1 "-" or blank N2 ")".
ProductSizeRange ReadProductSizeRange(std::string_view title);

// What the design report shows for one sequence, after its report tags.
struct ReportTags {
    bool leftList = true;
    bool rightList = true;
    bool combinations = true;
    int32_t combinationLimit = 0;
};

// The report tags of a title over the settings' "Report Primer List" boxes and
// `LimitCPrimers`.
ReportTags ReadReportTags(const Settings& settings, std::string_view title);

// The option-tag string of the settings (the workspace's `comline`): each item with a leading
// blank; a pair of side forms where the two sides differ.
std::string ComLineLoad(const Settings& settings);

}  // namespace amplora::settings
