/*
 * Maps a panel box to the command-line option that sets it, for correction notes.
 */
#include "cli/box_options.hpp"

namespace amplora::cli {

std::string OptionOfBox(std::span<const BoxOption> names, std::string_view box) {
    for (const auto& [name, option] : names) {
        if (box == name) return std::string(option);
    }
    return std::string(box);
}

}  // namespace amplora::cli
