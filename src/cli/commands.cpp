/*
 * Lists every subcommand's registration function in one order. The caller uses that order to add
 * them, and --help shows them in it.
 */
#include "cli/commands.hpp"

namespace amplora::cli {

const std::vector<CommandRegistration>& AllCommands() {
    // Moving an entry here changes where its subcommand appears in --help.
    static const std::vector<CommandRegistration> commands = {
        AddInterpretCommand,  AddNamesCommand,    AddSeqCommand,        AddOrderCommand,
        AddTmCommand,         AddOligoCommand,    AddPrimersCommand,    AddInsilicoCommand,
        AddReversePcrCommand, AddBeaconCommand,   AddDesignCommand,     AddRestrictCommand,
        AddTagsCommand,       AddSettingsCommand, AddRepeatsCommand,    AddGuiCommand,
        AddAlignCommand,      AddClusterCommand,  AddSimilarityCommand,
    };
    return commands;
}

}  // namespace amplora::cli
