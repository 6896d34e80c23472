/*
 * Implements `repeats`, the repeat search. Command-line values are collected in RepeatsOptions.
 * The two list options are checked at parse time against probe settings and applied at run time by
 * clearing and then setting their boxes. A given database is loaded first and switches on
 * RepeatsCheck. The nucleotide sequences are then loaded, and CorrectRepeatBoxes and InForce
 * adjust the settings and collect notes that are printed on stderr. Finally the search runs and
 * the report, optional XML and optional SVG picture are written in that order.
 */
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

#include "app/workspace.hpp"
#include "cli/commands.hpp"
#include "cli/help_format.hpp"
#include "cli/number_options.hpp"
#include "cli/progress_output.hpp"
#include "cli/workspace_input.hpp"
#include "repeats/repeat_database.hpp"
#include "repeats/repeat_report.hpp"
#include "repeats/repeat_search.hpp"
#include "repeats/repeat_settings.hpp"

namespace amplora::cli {
namespace {

// The window's values as given on the command line, with the window's defaults.
struct RepeatsOptions {
    repeats::RepeatSettings settings;
    // By default the search uses direct and antisense-reverse orientations and simple-repeat
    // classes 2, 3 and 4.
    std::string orient = "direct,antisense-reverse";
    std::string classes = "2,3,4";
    std::string picture;
    std::string database;
};

// The items of a comma-separated list; an empty text is an empty list.
std::vector<std::string> ListItems(const std::string& text) {
    std::vector<std::string> items;
    if (text.empty()) return items;
    size_t at = 0;
    // Splits at every comma and keeps empty items. For example, "2,,4" gives "2", "", "4", and
    // "2," ends with an empty item, which both parsers reject.
    for (size_t comma; (comma = text.find(',', at)) != std::string::npos; at = comma + 1) {
        items.push_back(text.substr(at, comma - at));
    }
    items.push_back(text.substr(at));
    return items;
}

// Sets the four orientation boxes from "direct,antisense,antisense-reverse,reverse" (any
// subset, any order). False for an unknown name.
bool ParseOrientations(const std::string& text, repeats::RepeatSettings& s) {
    // All four boxes are cleared first, so the list alone decides. An empty list leaves none set,
    // which is what the --orient help means by ''.
    s.Direct = s.AntiSense = s.AntiReverse = s.Reverse = false;
    for (const std::string& item : ListItems(text)) {
        if (item == "direct") {
            s.Direct = true;
        } else if (item == "antisense") {
            s.AntiSense = true;
        } else if (item == "antisense-reverse") {
            s.AntiReverse = true;
        } else if (item == "reverse") {
            s.Reverse = true;
        } else {
            return false;
        }
    }
    return true;
}

// Ticks the simple-repeat classes listed as "1,2,3,4". False for anything else.
bool ParseClasses(const std::string& text, repeats::SimpleRepeatOptions& o) {
    o.OneBase = o.TwoBase = o.ThreeBase = o.FourBase = false;
    bool* const boxes[] = {&o.OneBase, &o.TwoBase, &o.ThreeBase, &o.FourBase};
    for (const std::string& item : ListItems(text)) {
        // Each item must be one digit from 1 to 4, and '1' maps to boxes[0]. A repeated item such
        // as "2,2" just sets TwoBase again.
        if (item.size() != 1 || item[0] < '1' || item[0] > '4') return false;
        *boxes[item[0] - '1'] = true;
    }
    return true;
}

repeats::RepeatSearchResult Search(CliContext& ctx, const seq::SequenceTable& table,
                                   const repeats::RepeatSettings& settings,
                                   const repeats::RepeatDatabase& database) {
    std::unique_ptr<base::Progress> progress = MakeProgress(ctx);
    return repeats::RunRepeatSearch(table, settings, database, ctx.common.threads, *progress);
}

int WriteOutputs(CliContext& ctx, const repeats::RepeatSearchResult& result,
                 const std::string& picture) {
    std::ostringstream text;
    repeats::WriteRepeatReport(text, result);
    if (int status = WriteReport(ctx, std::move(text).str()); status != 0) return status;
    if (!ctx.common.xmlFile.empty()) {
        std::ostringstream xml;
        repeats::WriteRepeatXml(xml, result);
        if (int status = WriteTextFile(ctx, ctx.common.xmlFile, xml.str()); status != 0) {
            return status;
        }
    }
    if (picture.empty()) return 0;
    return WriteTextFile(ctx, picture, repeats::PictureSvg(repeats::DrawOverview(result)));
}

int RunRepeats(CliContext& ctx, RepeatsOptions& options) {
    repeats::RepeatSettings& settings = options.settings;
    // The return values are ignored because the option checks accepted these texts at parse time
    // and the defaults parse.
    ParseOrientations(options.orient, settings);
    ParseClasses(options.classes, settings.simple);
    repeats::RepeatDatabase database;
    if (!options.database.empty()) {
        ctx.step = "read the repeat database";
        std::string error;
        // A database that fails to load ends the run with status 1 before any sequence is read.
        if (!repeats::LoadBD(options.database, database, error)) {
            ctx.err << "amplora: " << error << "\n";
            return 1;
        }
        settings.RepeatsCheck = true;
    }
    app::Workspace ws;
    if (int status = LoadWorkspace(ctx, ws, SequenceUse::kNucleotides); status != 0) return status;
    if (NoSequences(ctx, ws)) return 0;
    // CorrectRepeatBoxes starts the note list, and InForce may adjust the settings and add to it.
    // The notes go to stderr and never stop the run.
    std::vector<std::string> notes = repeats::CorrectRepeatBoxes(settings);
    repeats::InForce(settings, &notes);
    for (const std::string& note : notes) ctx.err << "amplora: " << note << "\n";
    ctx.step = "search the repeats";
    const auto result = Search(ctx, ws.Table(), settings, database);
    return WriteOutputs(ctx, result, options.picture);
}

void AddAlignmentOptions(CLI::App& sub, repeats::RepeatSettings& s) {
    // The ranges in these help texts are not enforced here; they are left to CorrectRepeatBoxes
    // and InForce at run time.
    AddWholeOption(sub, "--word", s.inKmer, "initial searching word size, K= 2...N, nt");
    AddWholeOption(sub, "--filter", s.Bp, "filter minimal string length, K+1...N");
    AddWholeOption(sub, "--min-length", s.FilterLenght, "minimal alignment string length, K+2...N");
    AddWholeOption(sub, "--gap", s.gText, "gap size between strings, 0...N, nt");
    AddDecimalOption(sub, "--similarity", s.Simylar, "local similarity, 50...100%");
    AddWholeOption(sub, "--width", s.sAlign, "output length of alignment rows");
    sub.add_flag("--purpyr", s.NearMatche, "purine-pyrimidine search (3 times slower)");
}

}  // namespace

CommandAction AddRepeatsCommand(CLI::App& app, CliContext& ctx) {
    auto* sub = app.add_subcommand(
        "repeats", "repeat search: direct and inverted repeats, microsatellites, low complexity");
    AddCommonOptions(*sub, ctx.common, kInput | kOutput | kXml | kThreads | kQuiet);
    auto options = std::make_shared<RepeatsOptions>();
    repeats::RepeatSettings& s = options->settings;
    AddAlignmentOptions(*sub, s);
    sub->add_option("--orient", options->orient,
                    "direct,antisense,antisense-reverse,reverse; '' runs no alignment block")
        ->type_name("LIST")
        ->capture_default_str()
        ->check([](const std::string& value) {
            repeats::RepeatSettings probe;
            return ParseOrientations(value, probe)
                       ? std::string()
                       : "expected a list of direct, antisense, antisense-reverse, reverse";
        });
    // Simple-repeat search is toggled by an on/off pair of flags. The classes below only choose
    // which unit lengths it covers.
    AddOnOffFlag(*sub, "simple", s.Simple, "simple-repeat search");
    sub->add_option("--simple-classes", options->classes,
                    "unit lengths of the simple repeats, from 1,2,3,4")
        ->type_name("LIST")
        ->capture_default_str()
        ->check([](const std::string& value) {
            repeats::SimpleRepeatOptions probe;
            return ParseClasses(value, probe) ? std::string() : "expected a list of 1, 2, 3, 4";
        });
    AddOnOffFlag(*sub, "advanced", s.simple.AdvanceRepeat,
                 "advanced simple-repeat search: low-complexity stretches");
    sub->add_flag("--free-sequence", s.ShowFreeSeq, "report each repeat as its two plain copies");
    AddOutputOption(*sub, ctx, "--picture", options->picture,
                    "write the overview picture as SVG to FILE");
    sub->add_option("--database", options->database,
                    "load this FASTA file as the repeat database and scan found repeats in it")
        ->type_name("FILE");
    return [&ctx, options] { return RunRepeats(ctx, *options); };
}

}  // namespace amplora::cli
