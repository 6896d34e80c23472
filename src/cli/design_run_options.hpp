#pragma once
#include <string>
#include <vector>

#include "cli/common_options.hpp"
#include "design/design_result.hpp"
#include "seq/sequence_table.hpp"
#include "settings/settings.hpp"

namespace amplora::cli {

// What a shell user sets for one `design` run without editing the settings file.
struct DesignRunOptions {
    std::string tags;               // --tags: option tags for the end of every title
    std::vector<std::string> sets;  // --set KEY=VALUE, in the order given
};

// Adds --tags and --set to the `design` subcommand; --set checks its key while parsing.
void AddDesignRunOptions(CLI::App& sub, DesignRunOptions& options);

// Reads each --set through the settings file's reading of its key, then applies the
// settings as the options window's OK does, with a note on stderr for every value a limit
// replaced.
void ApplySettingKeys(CliContext& ctx, const DesignRunOptions& options,
                      settings::Settings& settings);

// Writes --tags at the end of every title of `table`.
void ApplyTags(const DesignRunOptions& options, seq::SequenceTable& table);

// One line on stderr when sequences got no primer pairs: how many, the product sizes
// allowed and how to change them. Nothing when every sequence got pairs.
void NoteSequencesWithoutPairs(CliContext& ctx, const design::DesignResult& result);

// One line on stderr for each value the candidate scan corrected, named by its sequence:
// "amplora: seq1: left Minimal Tm of 3'-end primers: 8 corrected to 15".
void NoteScanCorrections(CliContext& ctx, const design::DesignResult& result);

}  // namespace amplora::cli
