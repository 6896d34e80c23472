/*
 * Builds the "beacon" subcommand for molecular beacon design. RunBeacon settles the stem, reads an
 * optional primer list, and prints a note for each box the design would read differently. It then
 * loads the workspace and settings, runs RunBeaconDesign, writes the text report and, with --xml,
 * the XML report.
 */
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "app/workspace.hpp"
#include "cli/box_options.hpp"
#include "cli/commands.hpp"
#include "cli/number_options.hpp"
#include "cli/primer_list_input.hpp"
#include "cli/progress_output.hpp"
#include "cli/settings_input.hpp"
#include "cli/workspace_input.hpp"
#include "tools/beacon_design.hpp"
#include "tools/beacon_report.hpp"

namespace amplora::cli {
namespace {

// The command-line option of each panel box the run corrects.
constexpr BoxOption kBoxOptions[] = {
    {"TmBeacon", "--tm"},
    {"BeconLength", "--length"},
    {"BeconStem", "--stem"},
};

// `stem` is optional so that an absent --stem can take the default for the --native choice, which
// is known only after all flags are parsed.
struct BeaconOptions {
    tools::BeaconParameters parameters;
    std::optional<std::string> stem;
    std::string primerFile;
};

int RunBeacon(CliContext& ctx, BeaconOptions& options) {
    tools::BeaconParameters& p = options.parameters;
    // Example: with --native and no --stem, the stem is StemForLoopSearch(true).
    p.BeconStem = options.stem.value_or(tools::StemForLoopSearch(p.LoopSearch));
    // The primer list is read before the workspace, so a bad file fails without loading any
    // sequences.
    if (!options.primerFile.empty()) {
        if (int status = ReadPrimerListFile(ctx, options.primerFile, p.BeaconPrimers);
            status != 0) {
            return status;
        }
    }
    // CorrectBeacon works on the copy only to produce the notes; `p` itself reaches
    // RunBeaconDesign uncorrected.
    tools::BeaconParameters shown = p;  // the run corrects the values as given
    for (const tools::PanelCorrection& c : tools::CorrectBeacon(shown)) {
        ctx.err << "amplora: " << OptionOfBox(kBoxOptions, c.box) << " " << c.given
                << " is read as " << c.used << "\n";
    }
    app::Workspace ws;
    if (int status = LoadWorkspace(ctx, ws); status != 0) return status;
    // An empty list ends with status 0 before the settings are read.
    if (NoSequences(ctx, ws)) return 0;
    settings::Settings settings;
    if (int status = LoadSettings(ctx, settings); status != 0) return status;
    std::unique_ptr<base::Progress> progress = MakeProgress(ctx);
    progress->SetStatus("Molecular beacons");
    ctx.step = "design the beacons";
    const tools::BeaconResult result =
        tools::RunBeaconDesign(ws.Table(), p, settings.conditions, *progress);
    std::ostringstream text;
    tools::WriteBeaconReport(text, result);
    if (int status = WriteReport(ctx, std::move(text).str()); status != 0) return status;
    // XML is written only with --xml, and only after the text report was written successfully.
    if (ctx.common.xmlFile.empty()) return 0;
    std::ostringstream xml;
    tools::WriteBeaconXml(xml, result);
    return WriteTextFile(ctx, ctx.common.xmlFile, xml.str());
}

}  // namespace

CommandAction AddBeaconCommand(CLI::App& app, CliContext& ctx) {
    auto* sub = app.add_subcommand("beacon", "molecular beacon design");
    AddCommonOptions(*sub, ctx.common, kInput | kSettings | kOutput | kXml | kQuiet);
    auto options = std::make_shared<BeaconOptions>();
    tools::BeaconParameters& p = options->parameters;
    AddDecimalOption(*sub, "--tm", p.TmBeacon, "probe Tm, 55..75");
    AddWholeOption(*sub, "--length", p.BeconLength, "probe length, > 18 nt");
    // The help shows both possible default stems, since the one used depends on --native.
    sub->add_option("--stem", options->stem, "stem sequence, 0...8 nt")
        ->type_name("SEQ")
        ->default_str(tools::StemForLoopSearch(false) + "; " + tools::StemForLoopSearch(true) +
                      " with --native");
    sub->add_flag("--native", p.LoopSearch,
                  "also search native molecular beacons (hairpins) in the sequences");
    sub->add_flag("--self-dimer", p.BeconDimer, "report each beacon's self-dimer");
    sub->add_flag("--check-duplication", p.BeaconCheckDuplication,
                  "remove beacons with multilocus cross homologies");
    sub->add_option("--primers", options->primerFile,
                    "pre-designed PCR primers (FASTA): beacons forming dimers with them are "
                    "removed")
        ->type_name("FILE");
    return [&ctx, options] { return RunBeacon(ctx, *options); };
}

}  // namespace amplora::cli
