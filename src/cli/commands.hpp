#pragma once
#include <functional>
#include <vector>

#include "cli/common_options.hpp"

namespace amplora::cli {

// A subcommand's action, run after parsing; returns the exit status.
using CommandAction = std::function<int()>;

// Adds one subcommand to `app` and returns the action that runs it.
using CommandRegistration = CommandAction (*)(CLI::App& app, CliContext& ctx);

// Every subcommand of `amplora`, in the order `--help` lists them.
const std::vector<CommandRegistration>& AllCommands();

// One declaration per subcommand; each is defined in its own cmd_<name>.cpp.
CommandAction AddGuiCommand(CLI::App& app, CliContext& ctx);
CommandAction AddSettingsCommand(CLI::App& app, CliContext& ctx);
CommandAction AddTagsCommand(CLI::App& app, CliContext& ctx);
CommandAction AddDesignCommand(CLI::App& app, CliContext& ctx);
CommandAction AddInterpretCommand(CLI::App& app, CliContext& ctx);
CommandAction AddNamesCommand(CLI::App& app, CliContext& ctx);
CommandAction AddSeqCommand(CLI::App& app, CliContext& ctx);
CommandAction AddOrderCommand(CLI::App& app, CliContext& ctx);
CommandAction AddOligoCommand(CLI::App& app, CliContext& ctx);
CommandAction AddPrimersCommand(CLI::App& app, CliContext& ctx);
CommandAction AddRestrictCommand(CLI::App& app, CliContext& ctx);
CommandAction AddRepeatsCommand(CLI::App& app, CliContext& ctx);
CommandAction AddTmCommand(CLI::App& app, CliContext& ctx);
CommandAction AddInsilicoCommand(CLI::App& app, CliContext& ctx);
CommandAction AddReversePcrCommand(CLI::App& app, CliContext& ctx);
CommandAction AddAlignCommand(CLI::App& app, CliContext& ctx);
CommandAction AddClusterCommand(CLI::App& app, CliContext& ctx);
CommandAction AddSimilarityCommand(CLI::App& app, CliContext& ctx);
CommandAction AddBeaconCommand(CLI::App& app, CliContext& ctx);

}  // namespace amplora::cli
