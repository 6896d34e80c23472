#include "cli/run_cli.hpp"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <exception>
#include <istream>
#include <memory>
#include <new>
#include <ostream>

#include "app/version.hpp"
#include "cli/commands.hpp"
#include "cli/help_format.hpp"

namespace amplora::cli {
namespace {

// Runs a parsed subcommand: its output files are opened first, so that a path that cannot be
// written ends the run before the work, and written together when it succeeds. Running out of
// memory, or any other failure that reaches this far, ends it with exit status 1 and one line
// instead of an abort; no output file is then replaced.
int RunAction(CliContext& ctx, const CommandAction& action) {
    try {
        CapThreads(ctx);
        if (int status = OpenOutputs(ctx); status != 0) return status;
        if (int status = action(); status != 0) return status;
        return CommitOutputs(ctx);
    } catch (const std::bad_alloc&) {
        ctx.err << "amplora: not enough memory to " << ctx.step << "\n";
    } catch (const std::exception& e) {
        ctx.err << "amplora: cannot " << ctx.step << ": " << e.what() << "\n";
    }
    return 1;
}

bool IsSubcommand(CLI::App& app, const std::string& name) {
    const auto subcommands = app.get_subcommands({});
    return std::any_of(subcommands.begin(), subcommands.end(),
                       [&](const CLI::App* sub) { return sub->check_name(name); });
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err) {
    CLI::App app{"Amplora: PCR primer design and sequence analysis", "amplora"};
    app.formatter(std::make_shared<HelpFormatter>());
    app.set_version_flag("--version", app::VersionText("amplora"));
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
        // Help and version go to the output; a usage error is one line.
        if (e.get_exit_code() == 0) return app.exit(e, out, err);
        err << "amplora: " << e.what() << "\n";
        return 2;
    }
    for (auto& [sub, action] : actions) {
        if (sub->parsed()) return RunAction(ctx, action);
    }
    return 2;
}

}  // namespace amplora::cli
