#include "cli/run_cli.hpp"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <istream>
#include <ostream>

#include "cli/commands.hpp"

namespace amplora::cli {
namespace {

bool IsSubcommand(CLI::App& app, const std::string& name) {
    const auto subcommands = app.get_subcommands({});
    return std::any_of(subcommands.begin(), subcommands.end(),
                       [&](const CLI::App* sub) { return sub->check_name(name); });
}

}  // namespace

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
    if (!args.empty() && !args.front().empty() && args.front()[0] != '-' &&
        !IsSubcommand(app, args.front())) {
        err << "amplora: unknown subcommand: " << args.front() << " (see amplora --help)\n";
        return 2;
    }
    try {
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        app.parse(reversed);
    } catch (const CLI::ParseError& e) {
        // Help goes to the output; a usage error is one line.
        if (e.get_exit_code() == 0) return app.exit(e, out, err);
        err << "amplora: " << e.what() << "\n";
        return 2;
    }
    for (auto& [sub, action] : actions) {
        if (sub->parsed()) return action();
    }
    return 2;
}

}  // namespace amplora::cli
