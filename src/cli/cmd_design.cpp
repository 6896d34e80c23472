/*
 * Builds the "design" subcommand for PCR primer design. Command-line panel values are kept as
 * strings, and at run time MakePanel lays the given ones over the panel for the chosen mode.
 * DesignPrimers then corrects that panel in place, and NoteCorrections compares it with an
 * untouched copy to say which values changed. The order matters: settings load first because the
 * workspace takes its comline from them, and tags are applied only once the table exists. The text
 * report is written before the remaining outputs.
 */
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

#include "app/workspace.hpp"
#include "base/lenient_numbers.hpp"
#include "cli/commands.hpp"
#include "cli/design_outputs.hpp"
#include "cli/design_run_options.hpp"
#include "cli/number_options.hpp"
#include "cli/progress_output.hpp"
#include "cli/settings_input.hpp"
#include "cli/workspace_input.hpp"
#include "design/design_primers.hpp"
#include "design/design_report.hpp"
#include "design/multiplex_sets.hpp"
#include "report/number_format.hpp"
#include "seq/alphabet.hpp"

namespace amplora::cli {
namespace {

// The panel values a user may give on the command line; empty means the box's value when
// the mode is chosen.
struct DesignOptions {
    // CLI::IsMember limits the parsed value to the four keys of ModeNames, so the at() in
    // MakePanel finds every value that passes parsing.
    std::string mode = "standard";
    // Strings, so that empty can mean "not given". --mismatches, --similarity and --common-only
    // act only in group mode, and --min-size-diff and --max-sets only in multiplex; other modes
    // ignore them.
    std::string mismatches;
    std::string similarity;
    bool commonOnly = false;
    std::string minSizeDiff;
    std::string maxSets;
    MultiplexFlags multiplex;
    DesignRunOptions run;
};

const std::map<std::string, design::PanelMode>& ModeNames() {
    // The map is built once, on first use.
    static const std::map<std::string, design::PanelMode> modes = {
        {"standard", design::PanelMode::Standard},
        {"inverse", design::PanelMode::Inverse},
        {"multiplex", design::PanelMode::Multiplex},
        {"group", design::PanelMode::GroupSpecific},
    };
    return modes;
}

// The PCR panel as choosing the mode sets it, with the values given on the command line.
design::PcrPanel MakePanel(const DesignOptions& o) {
    design::PcrPanel panel = design::PanelForMode(ModeNames().at(o.mode));
    // An empty option leaves the box with the mode's value.
    auto given = [](std::string& box, const std::string& option) {
        if (!option.empty()) box = option;
    };
    // The same two boxes, mPCRfilter and GrSimText, mean different things per mode. ReportPairs is
    // set from --common-only whenever the mode is group.
    if (panel.mode == design::PanelMode::GroupSpecific) {
        given(panel.mPCRfilter, o.mismatches);
        given(panel.GrSimText, o.similarity);
        panel.ReportPairs = o.commonOnly;
    } else if (panel.mode == design::PanelMode::Multiplex) {
        given(panel.mPCRfilter, o.minSizeDiff);
        given(panel.GrSimText, o.maxSets);
    }
    return panel;
}

void NoteCorrection(CliContext& ctx, const char* option, const std::string& given,
                    const std::string& used) {
    ctx.err << "amplora: " << option << " " << given << " is out of range; " << used
            << " is used\n";
}

// A note on stderr for each box the run corrected, as the window writes it back, and for a
// set limit that falls back to its default.
void NoteCorrections(CliContext& ctx, const design::PcrPanel& given, const design::PcrPanel& used) {
    // A changed mPCRfilter is reported under --mismatches in group mode and under --min-size-diff
    // in every other mode.
    const bool group = used.mode == design::PanelMode::GroupSpecific;
    if (given.mPCRfilter != used.mPCRfilter) {
        NoteCorrection(ctx, group ? "--mismatches" : "--min-size-diff", given.mPCRfilter,
                       used.mPCRfilter);
    }
    if (group && given.GrSimText != used.GrSimText) {
        NoteCorrection(ctx, "--similarity", given.GrSimText, used.GrSimText);
    }
    // The box counts one more than the limit, so it is compared with limit + 1 after rounding.
    // Example: a box of "5" rounds to 4 after subtracting 1, so a limit of 4 gives no note; any
    // other limit gives a note showing limit + 1.
    if (used.mode == design::PanelMode::Multiplex) {
        const double box = base::ParseDecimal(used.GrSimText);
        const int32_t limit = design::MultiplexSetLimit(box);
        if (report::RoundHalfEven(box - 1.0) != limit) {
            NoteCorrection(ctx, "--max-sets", used.GrSimText, std::to_string(limit + 1));
        }
    }
}

int RunDesign(CliContext& ctx, const DesignOptions& options) {
    settings::Settings settings;
    if (int status = LoadSettings(ctx, settings); status != 0) return status;
    ApplySettingKeys(ctx, options.run, settings);
    app::Workspace ws;
    // The command line from the settings is given to the workspace before it loads.
    ws.comline = settings.comline;
    if (int status = LoadWorkspace(ctx, ws, SequenceUse::kNucleotides); status != 0) return status;
    if (NoSequences(ctx, ws)) return 0;
    ApplyTags(options.run, ws.Table());
    if (int status = CheckDesignOutputs(ctx, options.multiplex); status != 0) return status;

    // `given` stays as built for the comparison, while DesignPrimers may change `panel`.
    const design::PcrPanel given = MakePanel(options);
    design::PcrPanel panel = given;
    design::DesignResult result;
    {
        std::unique_ptr<base::Progress> progress = MakeProgress(ctx);
        progress->SetStatus("Designing primers");
        ctx.step = "design primers";
        design::DesignInput input{ws.Table(), settings, ws.MoleculeType(), ctx.common.threads};
        result = design::DesignPrimers(input, panel, *progress);
    }
    NoteCorrections(ctx, given, panel);
    NoteScanCorrections(ctx, result);
    NoteSequencesWithoutPairs(ctx, result);

    // The report options come from the preferences, with only ShowInfo overridden by --info.
    report::ReportOptions reportOptions = settings.preferences.report;
    reportOptions.ShowInfo = ctx.common.info;
    ctx.step = "format the design report";
    std::ostringstream text;
    design::WriteDesignReport(text, result, reportOptions, ctx.common.threads);
    if (int status = WriteReport(ctx, std::move(text).str()); status != 0) return status;
    // The corrected panel is passed on, so the outputs use the values the design ran with.
    return WriteDesignOutputs(ctx, result, panel, settings, options.multiplex);
}

}  // namespace

CommandAction AddDesignCommand(CLI::App& app, CliContext& ctx) {
    auto* sub = app.add_subcommand("design", "design PCR primers");
    AddCommonOptions(*sub, ctx.common,
                     kInput | kSettings | kOutput | kXml | kXlsx | kInfo | kThreads | kQuiet);
    auto o = std::make_shared<DesignOptions>();
    sub->add_option("--mode", o->mode, "standard, inverse, multiplex or group")
        ->check(CLI::IsMember({"standard", "inverse", "multiplex", "group"}))
        ->capture_default_str();
    // Empty options take the box's value; the help shows it.
    auto box = [&sub](const char* name, std::string& value, const char* what, int32_t boxValue,
                      const char* typeName) {
        Numeric(sub->add_option(name, value, what), typeName)
            ->default_str(std::to_string(boxValue));
    };
    box("--mismatches", o->mismatches,
        "group: mismatches allowed in the last 7 bases of the 3' end", design::kGroupBoxes.filter,
        "N");
    box("--similarity", o->similarity, "group: local similarity for a primer, 50-100%",
        design::kGroupBoxes.grSim, "X");
    sub->add_flag("--common-only", o->commonOnly,
                  "group: report only primers common to all sequences");
    box("--min-size-diff", o->minSizeDiff,
        "multiplex: the minimal difference between product sizes", design::kMultiplexBoxes.filter,
        "N");
    box("--max-sets", o->maxSets, "multiplex: maximum compatible pair combinations reported",
        design::kMultiplexBoxes.grSim, "N");
    AddMultiplexOptions(*sub, o->multiplex);
    AddDesignRunOptions(*sub, o->run);
    return [&ctx, o] { return RunDesign(ctx, *o); };
}

}  // namespace amplora::cli
