#include <string>

#include "app/sequence_names.hpp"
#include "app/workspace.hpp"
#include "cli/commands.hpp"
#include "cli/workspace_input.hpp"

namespace amplora::cli {
namespace {

int RunShow(CliContext& ctx) {
    app::Workspace ws;
    if (int status = LoadWorkspace(ctx, ws); status != 0) return status;
    if (ws.Table().Count() == 0) return 0;
    return WriteReport(ctx, app::SequenceNames(ws.Table()));
}

}  // namespace

CommandAction AddNamesCommand(CLI::App& app, CliContext& ctx) {
    auto* names = app.add_subcommand("names", "sequence names and name filters");
    names->require_subcommand(1);
    auto* show = names->add_subcommand("show", "list the sequence names");
    AddCommonOptions(*show, ctx.common);
    return [&ctx, show] { return show->parsed() ? RunShow(ctx) : 2; };
}

}  // namespace amplora::cli
