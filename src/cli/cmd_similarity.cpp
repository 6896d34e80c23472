/*
 * Registers the "similarity" subcommand. It loads the workspace, reads the sequences as aligned
 * rows and writes align::PairSimilarity's text, built in memory, as the report. Progress is shown
 * while the pairs are compared.
 */
#include <memory>
#include <ostream>
#include <sstream>

#include "align/clustering.hpp"
#include "app/workspace.hpp"
#include "cli/commands.hpp"
#include "cli/progress_output.hpp"
#include "cli/workspace_input.hpp"

namespace amplora::cli {
namespace {

int RunSimilarity(CliContext& ctx) {
    app::Workspace ws;
    if (int status = LoadWorkspace(ctx, ws); status != 0) return status;
    if (NoSequences(ctx, ws)) return 0;
    // With a single sequence there is no pair to compare. The note goes to the error stream, and
    // the run still exits 0 with no report.
    if (ws.Table().Count() < 2) {
        ctx.err << "amplora: pair similarity needs at least two sequences; nothing written\n";
        return 0;
    }
    std::unique_ptr<base::Progress> progress = MakeProgress(ctx);
    progress->SetStatus("Pair similarity");
    std::ostringstream text;
    ctx.step = "compare the sequences";
    align::PairSimilarity(text, ws.Table(), *progress);
    // Moving from the rvalue stream hands over its buffer rather than a copy.
    return WriteReport(ctx, std::move(text).str());
}

}  // namespace

CommandAction AddSimilarityCommand(CLI::App& app, CliContext& ctx) {
    auto* sub = app.add_subcommand(
        "similarity", "pair similarity: the sequences read as aligned rows, compared by position");
    AddCommonOptions(*sub, ctx.common, kInput | kOutput | kQuiet);
    return [&ctx] { return RunSimilarity(ctx); };
}

}  // namespace amplora::cli
