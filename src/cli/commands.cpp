#include "cli/commands.hpp"

namespace amplora::cli {

const std::vector<CommandRegistration>& AllCommands() {
    static const std::vector<CommandRegistration> commands = {
        AddSeqCommand,
        AddOrderCommand,
        AddGuiCommand,
    };
    return commands;
}

}  // namespace amplora::cli
