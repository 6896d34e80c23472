/*
 * Corrects the alignment search settings before a search and records each change as the box name
 * and its new value as text. The checks run in a fixed order, so later bounds use values already
 * corrected.
 */
#include "align/search_settings.hpp"

#include <algorithm>
#include <type_traits>

#include "report/line_printer.hpp"

namespace amplora::align {
namespace {

template <typename T>
void Set(std::vector<SettingCorrection>& made, const char* box, T& field, T value) {
    field = value;
    if constexpr (std::is_same_v<T, float>) {
        made.push_back({box, SimilarityText(value)});
    } else {
        made.push_back({box, std::to_string(value)});
    }
}

// value + 2 without passing the 32-bit range.
int32_t PlusTwo(int32_t value) {
    // Example: INT32_MAX gives INT32_MAX, not a wrapped negative.
    return static_cast<int32_t>(std::min<int64_t>(int64_t{value} + 2, INT32_MAX));
}

}  // namespace

std::string SimilarityText(float value) {
    std::string text;
    report::LinePrinter(text).Number(value);
    // This keeps what Number wrote, without its first and last characters.
    return text.substr(1, text.size() - 2);
}

float CorrectSimilarText(float value) {
    return value < 20 || value > 100 ? 80.0f : value;
}

std::vector<SettingCorrection> CorrectSearchSettings(SearchSettings& s) {
    std::vector<SettingCorrection> made;
    if (s.wSize < 2) Set(made, "wSize", s.wSize, 2);
    // Example: wSize 1 becomes 2, then fSize 1 becomes 4, and SecFilter 20 stays.
    if (s.fSize < s.wSize) Set(made, "fSize", s.fSize, PlusTwo(s.wSize));
    if (s.SecFilter < s.fSize) Set(made, "SecFilter", s.SecFilter, PlusTwo(s.fSize));
    if (s.gSize < 0) Set(made, "gSize", s.gSize, 0);
    // The negated test also corrects NaN, which fails both comparisons.
    if (!(s.SimilarText >= 20 && s.SimilarText <= 100)) {
        Set(made, "SimilarText", s.SimilarText, 80.0f);
    }
    if (s.OutputWidth < 10) Set(made, "OutputWidth", s.OutputWidth, 500);
    return made;
}

}  // namespace amplora::align
