/*
 * Implements `order`. It loads the workspace and writes the oligo order list built from the
 * sequence table and molecule type. An empty table ends the run with status 0.
 */
#include <ostream>

#include "app/order_export.hpp"
#include "app/workspace.hpp"
#include "cli/commands.hpp"
#include "cli/workspace_input.hpp"

namespace amplora::cli {
namespace {

int RunOrder(CliContext& ctx) {
    app::Workspace ws;
    if (int status = LoadWorkspace(ctx, ws); status != 0) return status;
    if (NoSequences(ctx, ws)) return 0;
    return WriteReport(ctx, app::OrderList(ws.Table(), ws.MoleculeType()));
}

}  // namespace

CommandAction AddOrderCommand(CLI::App& app, CliContext& ctx) {
    auto* sub = app.add_subcommand("order", "the oligo order list (\"Order in Oligomer\")");
    AddCommonOptions(*sub, ctx.common, kInput | kOutput);
    return [&ctx] { return RunOrder(ctx); };
}

}  // namespace amplora::cli
