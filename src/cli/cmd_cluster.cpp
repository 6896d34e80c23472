/*
 * Builds the "cluster" subcommand. The shared ClusterSettings are filled by the options, and
 * RunCluster loads the workspace and corrects the settings in place with a note per changed box.
 * It also notes any similarity the engine will read differently, runs RunClustering into an
 * in-memory text and writes it as the report.
 */
#include <memory>
#include <ostream>
#include <sstream>

#include "align/clustering.hpp"
#include "align/engine_similarity.hpp"
#include "align/search_settings.hpp"
#include "app/parallel_runner.hpp"
#include "app/workspace.hpp"
#include "cli/box_options.hpp"
#include "cli/commands.hpp"
#include "cli/help_format.hpp"
#include "cli/number_options.hpp"
#include "cli/progress_output.hpp"
#include "cli/workspace_input.hpp"

namespace amplora::cli {
namespace {

// The command-line option of each panel box the run corrects.
constexpr BoxOption kBoxOptions[] = {
    {"wSize", "--word"},
    {"gSize", "--gap"},
    {"fSize", "--filter"},
    {"SecFilter", "--min-length"},
};

int RunCluster(CliContext& ctx, align::ClusterSettings& settings) {
    app::Workspace ws;
    if (int status = LoadWorkspace(ctx, ws); status != 0) return status;
    // The notes come after the workspace load, so a failed load prints none.
    for (const align::SettingCorrection& c : align::CorrectClusterSettings(settings)) {
        ctx.err << "amplora: " << OptionOfBox(kBoxOptions, c.box) << " runs with " << c.value
                << "\n";
    }
    // The box keeps its value; the alignment engine runs with its own correction of it.
    if (const float used = align::CorrectedSimilarity(settings.SimilarText);
        used != settings.SimilarText) {
        // SimilarityText formats the value the engine uses, not the value that was given.
        ctx.err << "amplora: --similarity runs with " << align::SimilarityText(used) << "\n";
    }
    // The correction notes are printed even when the list turns out empty and nothing is
    // clustered.
    if (NoSequences(ctx, ws)) return 0;
    std::unique_ptr<base::Progress> progress = MakeProgress(ctx);
    progress->SetStatus("Clustering");
    std::ostringstream text;
    ctx.step = "cluster the sequences";
    // One worker count drives both the clustering and its ParallelRunner.
    const int32_t workers = app::AnalysisWorkers(ctx.common.threads);
    align::RunClustering(text, ws.Table(), ws.MoleculeType(), settings, *progress, workers,
                         app::ParallelRunner(workers, *progress));
    // The whole report is built in memory and written once the clustering is done.
    return WriteReport(ctx, std::move(text).str());
}

}  // namespace

// The settings sit in a shared_ptr owned by the returned action, so the parsed values live until
// the action runs; `ctx` must outlive it.
CommandAction AddClusterCommand(CLI::App& app, CliContext& ctx) {
    auto* sub = app.add_subcommand(
        "cluster",
        "clustering: each sequence with the later ones it shares a similar stretch with");
    AddCommonOptions(*sub, ctx.common, kInput | kOutput | kThreads | kQuiet);
    auto settings = std::make_shared<align::ClusterSettings>();
    AddWholeOption(*sub, "--word", settings->wSize, "initial searching word size, K");
    AddWholeOption(*sub, "--gap", settings->gSize, "gap size between strings");
    AddWholeOption(*sub, "--filter", settings->fSize, "filter minimal string length, K+1...N");
    AddDecimalOption(*sub, "--similarity", settings->SimilarText,
                     "local similarity between strings, 50-100%");
    AddWholeOption(*sub, "--min-length", settings->SecFilter,
                   "minimal alignment string length, K+2...N");
    sub->add_flag("--purpyr", settings->ClustPurin, "purine-pyrimidine's search (3 times slower)");
    sub->add_flag("--show-sequences", settings->SeqExtract,
                  "write the sequences under their titles");
    AddOnOffFlag(*sub, "alignment", settings->YesAlign, "the alignments under the clusters");
    return [&ctx, settings] { return RunCluster(ctx, *settings); };
}

}  // namespace amplora::cli
