/*
 * Folds a flag and its negation ("--X" and "--no-X") into one help entry "--[no-]X=default", and
 * prints every other option as CLI11 does. NegatableName detects such a pair, both HelpFormatter
 * overrides use it to decide, and AddOnOffFlag creates pairs that it detects.
 */
#include "cli/help_format.hpp"

#include <algorithm>

namespace amplora::cli {
namespace {

// "X" when the option's long names are just "X" and "no-X"; else empty.
std::string NegatableName(const CLI::Option* option) {
    const std::vector<std::string>& names = option->get_lnames();
    // Exactly two long names and no short name are required: long names {"info","no-info"} give
    // "info", and a pair that also has "-i" gives empty.
    if (names.size() != 2 || !option->get_snames().empty()) return {};
    // Both orders are tried, so the negation may be listed first or second.
    for (size_t i = 0; i < 2; ++i) {
        if (names[1 - i] == "no-" + names[i]) return names[i];
    }
    return {};
}

}  // namespace

std::string HelpFormatter::make_option_name(const CLI::Option* option, bool positional) const {
    // Positional arguments are never folded.
    const std::string name = positional ? std::string() : NegatableName(option);
    return name.empty() ? CLI::Formatter::make_option_name(option, positional) : "--[no-]" + name;
}

std::string HelpFormatter::make_option_opts(const CLI::Option* option) const {
    if (NegatableName(option).empty()) return CLI::Formatter::make_option_opts(option);
    const std::string value = option->get_default_str();
    // With no default string the entry gets no "=" at all.
    return value.empty() ? value : "=" + value;
}

CLI::Option* AddOnOffFlag(CLI::App& sub, const std::string& name, bool& value,
                          const std::string& description) {
    // The "!" marks --no-NAME as the name that stores false. The default string is fixed now from
    // the value `value` starts with.
    return sub.add_flag("--" + name + ",!--no-" + name, value, description)
        ->default_str(value ? "on" : "off");
}

}  // namespace amplora::cli
