#include "cli/run_cli.hpp"

#include <CLI/CLI.hpp>
#include <istream>
#include <ostream>

#include "cli/commands.hpp"

namespace amplora::cli {

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err) {
    CLI::App app{"Amplora: PCR primer design and sequence analysis", "amplora"};
    app.require_subcommand(1);
    CliContext ctx{{}, in, out, err};
    std::vector<std::pair<CLI::App*, CommandAction>> actions;
    for (CommandRegistration add : AllCommands()) {
        size_t before = app.get_subcommands({}).size();
        CommandAction action = add(app, ctx);
        actions.emplace_back(app.get_subcommands({}).at(before), std::move(action));
    }
    try {
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        app.parse(reversed);
    } catch (const CLI::ParseError& e) {
        int status = app.exit(e, out, err);
        return status == 0 ? 0 : 2;
    }
    for (auto& [sub, action] : actions) {
        if (sub->parsed()) return action();
    }
    return 2;
}

}  // namespace amplora::cli
