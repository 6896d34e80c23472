/*
 * Builds the "insilico" subcommand for in silico PCR. The primers come either from a FASTA list or
 * from the built-in standard set, and a callback at parse time requires one of the two.
 * RunInSilico reads the primers before loading the workspace and settings, then builds the
 * parameters, noting where the site rules read a value differently. It runs RunInSilicoPcr and
 * writes its report.
 */
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "app/workspace.hpp"
#include "cli/commands.hpp"
#include "cli/number_options.hpp"
#include "cli/primer_list_input.hpp"
#include "cli/progress_output.hpp"
#include "cli/settings_input.hpp"
#include "cli/workspace_input.hpp"
#include "oligo/binding_sites.hpp"
#include "tools/insilico_pcr.hpp"
#include "tools/insilico_report.hpp"
#include "tools/standard_primers.hpp"

namespace amplora::cli {
namespace {

// The optionals tell an absent value from a given one, so an absent --mismatches or --similarity
// takes the standard value.
struct InSilicoOptions {
    std::string primerFile;
    bool standardPrimers = false;
    std::optional<int32_t> mismatches;
    std::optional<double> similarity;
    bool circular = false;
    bool frOnly = false;
};

// The panel values; notes on stderr where the search reads a value otherwise than given.
tools::InSilicoParameters Parameters(CliContext& ctx, const InSilicoOptions& o) {
    tools::InSilicoParameters p;
    p.rules.mismatch3 = o.mismatches.value_or(tools::kStandardMismatches);
    p.rules.similarity = o.similarity.value_or(tools::kStandardSimilarity);
    p.rules.circular = o.circular;
    p.RFTest = o.frOnly;
    // SiteRules is built from the given values only to see how the search reads them; the
    // parameters keep the values as given.
    const oligo::SiteRules used(p.rules.mismatch3, p.rules.similarity);
    if (used.similarity != p.rules.similarity) {
        ctx.err << "amplora: similarity " << p.rules.similarity << " is read as " << used.similarity
                << "\n";
    }
    if (used.mismatch3 != p.rules.mismatch3) {
        ctx.err << "amplora: mismatches " << p.rules.mismatch3 << " are read as " << used.mismatch3
                << "\n";
    }
    return p;
}

int RunInSilico(CliContext& ctx, const InSilicoOptions& options) {
    std::vector<tools::ListedPrimer> primers;
    // --standard-primers skips reading any file, and a failing file read returns its status before
    // the sequences load.
    if (options.standardPrimers) {
        primers = tools::ParsePrimerList(tools::StandardPrimerText());
    } else if (int status = ReadPrimerListFile(ctx, options.primerFile, primers); status != 0) {
        return status;
    }
    app::Workspace ws;
    if (int status = LoadWorkspace(ctx, ws, SequenceUse::kNucleotides); status != 0) return status;
    if (NoSequences(ctx, ws)) return 0;
    settings::Settings settings;
    if (int status = LoadSettings(ctx, settings); status != 0) return status;
    const tools::InSilicoParameters parameters = Parameters(ctx, options);
    // --fr-only with no F/R pair in the list is not an error: the run continues after the note.
    if (parameters.RFTest && !tools::HasForwardReversePair(primers)) {
        ctx.err << "amplora: the primer list holds no F/R pair; products of all primers are "
                   "listed\n";
    }
    std::unique_ptr<base::Progress> progress = MakeProgress(ctx);
    progress->SetStatus("In silico PCR");
    const tools::InSilicoResult result =
        tools::RunInSilicoPcr(ws.Table(), primers, parameters, settings.conditions, *progress);
    std::ostringstream text;
    tools::WriteInSilicoReport(text, result);
    return WriteReport(ctx, std::move(text).str());
}

}  // namespace

CommandAction AddInsilicoCommand(CLI::App& app, CliContext& ctx) {
    auto* sub = app.add_subcommand(
        "insilico", "in silico PCR: where a primer list binds the sequences and what it amplifies");
    AddCommonOptions(*sub, ctx.common, kInput | kSettings | kOutput | kQuiet);
    auto options = std::make_shared<InSilicoOptions>();
    auto* primers = sub->add_option("--primers", options->primerFile,
                                    "the primer list (FASTA: one titled record per primer)")
                        ->type_name("FILE");
    auto* standard = sub->add_flag("--standard-primers", options->standardPrimers,
                                   "the 41 built-in vector sequencing primers");
    // excludes makes CLI11 reject giving both sources together.
    primers->excludes(standard);
    // default_str only sets the help text; the standard value itself comes from the value_or in
    // Parameters.
    Numeric(sub->add_option("--mismatches", options->mismatches,
                            "mismatches allowed among the 7 bases at a primer's 3' end")
                ->default_str(std::to_string(tools::kStandardMismatches)),
            "N");
    Numeric(sub->add_option("--similarity", options->similarity,
                            "least similarity of a binding site, percent")
                ->default_str(std::to_string(tools::kStandardSimilarity)),
            "X");
    sub->add_flag("--circular", options->circular, "the sequences are circular");
    sub->add_flag("--fr-only", options->frOnly,
                  "products of F/R primer pairs only (names ending in f and r)");
    // The callback runs after parsing, so a command line with neither primer source is rejected
    // before the action runs.
    sub->callback([primers, standard] {
        if (primers->count() == 0 && standard->count() == 0) {
            throw CLI::RequiredError("--primers FILE or --standard-primers");
        }
    });
    return [&ctx, options] { return RunInSilico(ctx, *options); };
}

}  // namespace amplora::cli
