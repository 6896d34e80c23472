#pragma once
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace amplora::cli {

// A panel box and the command-line option that sets it: {box, option}.
using BoxOption = std::pair<std::string_view, std::string_view>;

// The option `names` gives `box`, so that a correction note names what the user typed
// ("--length", not "BeconLength"); `box` itself when it is not listed.
std::string OptionOfBox(std::span<const BoxOption> names, std::string_view box);

}  // namespace amplora::cli
