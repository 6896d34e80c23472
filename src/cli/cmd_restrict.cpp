/*
 * Implements `restrict`, the restriction map. The options fill a RestrictionOptions panel. At run
 * time --ends ticks end-type boxes, --site is checked, --enzymes names are looked up in the table,
 * and SelectEnzymes turns the panel into a selection. The map is streamed through a callback into
 * an OutputFile that is either the -o file or the output stream. --list-enzymes skips all of this
 * and prints the table. Out-of-memory and length errors while loading or mapping become status 1
 * with a message.
 */
#include <memory>
#include <new>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/workspace.hpp"
#include "base/line_ends.hpp"
#include "base/output_file.hpp"
#include "cli/commands.hpp"
#include "cli/help_format.hpp"
#include "cli/progress_output.hpp"
#include "cli/workspace_input.hpp"
#include "restriction/enzyme_names.hpp"
#include "restriction/enzyme_selection.hpp"
#include "restriction/enzyme_table.hpp"
#include "restriction/restriction_map.hpp"
#include "seq/alphabet.hpp"

namespace amplora::cli {
namespace {

struct RestrictOptions {
    restriction::RestrictionOptions panel;
    std::string ends;
    std::string enzymes;
    bool listEnzymes = false;
};

// How many near names are suggested for an unknown enzyme.
constexpr size_t kClosestNames = 3;

// Ticks the end-type boxes named in a comma-separated list of 5, 3 and blunt; false for
// anything else.
bool ParseEnds(const std::string& text, restriction::RestrictionOptions& panel) {
    // Only sets boxes. An empty text yields no item and returns false; ",5" fails on its empty
    // first item.
    std::istringstream items(text);
    std::string item;
    bool any = false;
    while (std::getline(items, item, ',')) {
        if (item == "5") {
            panel.Over5Check = true;
        } else if (item == "3") {
            panel.Over3Check = true;
        } else if (item == "blunt") {
            panel.BluntCheck = true;
        } else {
            return false;
        }
        any = true;
    }
    return any;
}

// Reads --enzymes (comma-separated table names, case ignored) into the panel's chosen
// enzymes; returns why a name cannot be used, or empty.
std::string ChooseEnzymes(const std::string& text, restriction::RestrictionOptions& panel) {
    std::istringstream items(text);
    std::string item;
    while (std::getline(items, item, ',')) {
        // Blanks around a name are trimmed and empty items are skipped, so "EcoRI, HindIII," is
        // read as two names.
        const std::string name(seq::TrimBlanks(item));
        if (name.empty()) continue;
        // The first unknown name stops the loop with a message listing up to kClosestNames
        // suggestions. RunRestrict then returns status 2.
        if (restriction::FindEnzyme(name) == nullptr) {
            std::string message = "--enzymes: unknown enzyme \"" + name + "\"; closest names:";
            for (const std::string& close : restriction::ClosestEnzymeNames(name, kClosestNames)) {
                message += " " + close;
            }
            return message;
        }
        panel.chosenEnzymes.push_back(name);
    }
    return {};
}

// The table rows: name, site, end type, length class, tab-separated.
std::string EnzymeList() {
    std::string text;
    for (const restriction::EnzymeRecord& row : restriction::EnzymeTable()) {
        // The end type is printed as its integer value. Rows end in CR LF, like the other
        // tab-separated reports.
        text += std::string(row.Name) + '\t' + std::string(row.Site) + '\t' +
                std::to_string(static_cast<int>(row.EndType)) + '\t' +
                std::to_string(row.SiteLength) + "\r\n";
    }
    return text;
}

// Writes the map to -o FILE (whole or not at all) or the output stream as it is produced;
// returns 0, or 1 with a message when the output cannot be written.
int WriteMap(CliContext& ctx, const seq::SequenceTable& table,
             const restriction::EnzymeSelection& selection) {
    const std::string& path = ctx.common.output;
    // An empty path or "-" selects the output stream; any other path selects a file.
    base::OutputFile file =
        !path.empty() && path != "-" ? base::OutputFile(path) : base::OutputFile(ctx.out);
    // A failure to open the output is reported before any mapping work starts.
    if (int status = ReportWrite(ctx, file.Status()); status != 0) return status;
    std::ostream* out = &file.Stream();
    const bool crlf = ctx.common.crlf;
    std::unique_ptr<base::Progress> progress = MakeProgress(ctx);
    restriction::RestrictionMap(
        table, selection, ctx.common.info,
        [out, crlf](std::string_view text) { base::WriteOutputLineEnds(*out, text, crlf); },
        *progress);
    // The written result is only decided here. A failed commit is reported through ReportWrite
    // like a failed open.
    return ReportWrite(ctx, file.Commit());
}

int RunRestrict(CliContext& ctx, RestrictOptions& options) {
    // Lists the table and returns without reading any other option or any input.
    if (options.listEnzymes) return WriteReport(ctx, EnzymeList());
    ParseEnds(options.ends, options.panel);
    // The typed site is checked before the enzyme names. Both problems are usage errors with
    // status 2.
    if (const std::string problem = restriction::TypedSiteProblem(options.panel.EnzymeInput);
        !problem.empty()) {
        ctx.err << "amplora: --site \"" << options.panel.EnzymeInput << "\" " << problem << "\n";
        return 2;
    }
    if (const std::string problem = ChooseEnzymes(options.enzymes, options.panel);
        !problem.empty()) {
        ctx.err << "amplora: " << problem << "\n";
        return 2;
    }
    const restriction::EnzymeSelection selection = restriction::SelectEnzymes(options.panel);
    // An empty selection only warns; the map is still written and holds only headings.
    if (selection.enzymes.empty()) {
        ctx.err << "amplora: no enzyme is selected (--all, --ends, --length with --ends, "
                   "--enzymes or --site); the map holds the headings only\n";
    }
    try {
        app::Workspace ws;
        if (int status = LoadWorkspace(ctx, ws, SequenceUse::kNucleotides); status != 0)
            return status;
        // Unlike the other commands, the empty case is checked directly here: it prints a note,
        // writes nothing and returns 0.
        if (ws.Table().Count() == 0) {
            ctx.err << "amplora: no sequences; nothing written\n";
            return 0;
        }
        return WriteMap(ctx, ws.Table(), selection);
    } catch (const std::bad_alloc&) {
        ctx.err << "amplora: not enough memory to map the restriction sites\n";
    } catch (const std::length_error& e) {
        ctx.err << "amplora: " << e.what() << "\n";
    }
    return 1;
}

}  // namespace

CommandAction AddRestrictCommand(CLI::App& app, CliContext& ctx) {
    auto* sub = app.add_subcommand("restrict", "restriction map of every sequence");
    CommonOptions& common = ctx.common;
    sub->add_option("FILE", common.files,
                    "sequence files, joined as the sequence box text; - is stdin");
    sub->add_flag("--example", common.example, "use the built-in example sequence");
    sub->add_flag("--load-to-memory", common.loadToMemory,
                  "read the files line by line into memory");
    // This command registers its input and output options itself instead of calling
    // AddCommonOptions.
    sub->add_option("-o", common.output, "write the map to FILE instead of stdout")
        ->type_name("FILE");
    AddOnOffFlag(*sub, "info", common.info, "title and time lines first");
    sub->add_flag("--crlf", common.crlf, "write CR LF line ends");
    sub->add_flag("-q", common.quiet, "no progress output");

    auto options = std::make_shared<RestrictOptions>();
    restriction::RestrictionOptions& panel = options->panel;
    sub->add_flag("--all", panel.AllEnzymesCheck, "all type II restriction enzymes of the table");
    // The Option pointer is kept so the action can tell whether --length was actually given.
    CLI::Option* length =
        sub->add_option("--length", panel.lengthClass,
                        "only enzymes of this site length class, 4...8 (with --ends)")
            ->check(CLI::Range(4, 8));
    sub->add_option("--ends", options->ends,
                    "enzymes leaving these ends: a comma-separated list of 5, 3, blunt")
        ->check([](const std::string& value) {
            restriction::RestrictionOptions probe;
            return ParseEnds(value, probe) ? std::string()
                                           : "expected a comma-separated list of 5, 3, blunt";
        });
    sub->add_option("--enzymes", options->enzymes,
                    "also these enzymes: a comma-separated list of table names, case ignored "
                    "(EcoRI,HindIII,BamHI)")
        ->type_name("NAMES");
    sub->add_option("--site", panel.EnzymeInput,
                    "map this site (2...29 nucleotide letters, IUPAC code) with AatII");
    sub->add_flag("--noncutters", panel.NotCutCheck, "list the enzymes without a site");
    sub->add_flag("--once", panel.OneCutCheck, "only enzymes cutting once");
    sub->add_flag("--circular", panel.oCircular, "sites may run across the end of a sequence");
    sub->add_flag("--list-enzymes", options->listEnzymes,
                  "print the enzyme table: name, site, end type, length class");
    return [&ctx, options, length] {
        // MinCheck is true only when --length appeared on the command line, so an unset
        // lengthClass is never applied.
        options->panel.MinCheck = length->count() > 0;
        return RunRestrict(ctx, *options);
    };
}

}  // namespace amplora::cli
