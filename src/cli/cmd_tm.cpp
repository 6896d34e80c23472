/*
 * Registers the "tm" subcommand, which writes one line per oligo giving its melting temperature
 * under the loaded settings' conditions. RunTm loads the settings, then applies any typed
 * concentration boxes with the same corrections OK makes, then overrides the Tm model when --model
 * is given. Only after that does it read the oligos, from the arguments or else from stdin. Each
 * oligo is cleaned to lower-case nucleotide letters for the calculation, but it is echoed as
 * given. The optional box options tell an option the user left out apart from one typed with the
 * default value.
 */
#include <fmt/format.h>

#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <tuple>

#include "base/lenient_numbers.hpp"
#include "cli/box_options.hpp"
#include "cli/commands.hpp"
#include "cli/number_options.hpp"
#include "cli/oligo_letters.hpp"
#include "cli/settings_input.hpp"
#include "oligo/melting_temperature.hpp"
#include "oligo/tm_models.hpp"
#include "seq/alphabet.hpp"
#include "settings/settings_model.hpp"

namespace amplora::cli {
namespace {

// The option of each concentration box.
constexpr BoxOption kBoxOptions[] = {
    {"PrimerText", "--primer-nm"},
    {"KClText", "--kcl"},
    {"MgCl2Text", "--mgcl2"},
    {"NH4Text", "--nh4"},
};

// Options are optional so that only the ones actually given override the settings.
struct TmOptions {
    std::vector<std::string> oligos;
    std::optional<int> model;
    bool allModels = false;
    // Box texts of the "Melting Temperature" tab; OK's rules apply to them.
    std::optional<std::string> primerNm;
    std::optional<std::string> kcl;
    std::optional<std::string> mgcl2;
    std::optional<std::string> nh4;
};

// The oligo as the two-oligo box reads it: lower case, nucleotide letters only.
std::string CleanOligo(const std::string& text) {
    // Lower-cases first and then keeps only the letters CleanSequence accepts. An input with none
    // of them ends up empty.
    std::string dna;
    seq::CleanSequence(seq::ToLower(text), dna);
    return dna;
}

std::string FormatTm(const std::string& oligo, uint8_t model,
                     const oligo::ReactionConditions& conditions) {
    // An oligo left empty by cleaning prints "-" instead of a temperature.
    if (oligo.empty()) return "-";
    // Two decimals, e.g. 58.456 prints as "58.46".
    return fmt::format("{:.2f}", oligo::MeltingTemperature(
                                     model, oligo, conditions.PrimerConcentration,
                                     conditions.KClConcentration, conditions.MgCl2Concentration));
}

// "<oligo as given>\t<Tm>" (eight Tm values with --all-models).
std::string TmLine(const std::string& given, const TmOptions& options,
                   const oligo::ReactionConditions& conditions) {
    std::string oligo = CleanOligo(given);
    // The line starts with the text exactly as typed, so "ACGT-tt" is echoed unchanged even though
    // the temperature uses "acgttt".
    std::string line = given;
    if (options.allModels) {
        // With --all-models, one tab-separated column per model number, from 0 to kModelCount-1.
        // This ignores the model from the settings and from --model.
        for (int model = 0; model < oligo::kModelCount; ++model) {
            line += '\t' + FormatTm(oligo, static_cast<uint8_t>(model), conditions);
        }
    } else {
        line += '\t' + FormatTm(oligo, conditions.NearestNeighbourModel, conditions);
    }
    return line + "\n";
}

// The oligos of the command line, else one per line of stdin: lines end at LF, CR LF or CR;
// empty lines are skipped.
std::vector<std::string> InputOligos(CliContext& ctx, const TmOptions& options) {
    // When oligos are given as arguments, stdin is not read at all.
    if (!options.oligos.empty()) return options.oligos;
    std::vector<std::string> oligos;
    std::string line;
    // Reads byte by byte so that any of the three line ends closes a line. For "acg\r\ntt" the CR
    // closes "acg", the LF then sees an empty line and adds nothing, and "tt" is added after the
    // loop.
    for (char c; ctx.in.get(c);) {
        if (c != '\r' && c != '\n') {
            line += c;
        } else if (!line.empty()) {
            oligos.push_back(std::move(line));
            line.clear();
        }
    }
    // A last line with no line end is still taken.
    if (!line.empty()) oligos.push_back(std::move(line));
    return oligos;
}

// The concentration options typed into their boxes, then OK; a note for each corrected box.
void ApplyBuffer(CliContext& ctx, const TmOptions& options, settings::Settings& settings) {
    settings::ConcentrationBoxes& boxes = settings.concentrationBoxes;
    bool typed = false;
    // Pairs each optional option with the box text it writes into.
    for (auto [value, box] :
         {std::pair{&options.primerNm, &boxes.PrimerText}, std::pair{&options.kcl, &boxes.KClText},
          std::pair{&options.mgcl2, &boxes.MgCl2Text}, std::pair{&options.nh4, &boxes.NH4Text}}) {
        if (!value->has_value()) continue;
        *box = **value;
        typed = true;
    }
    // When no box was typed, ApplyAsOk is not run here, so the loaded conditions stay as they were
    // and no notes are printed.
    if (!typed) return;
    // The (NH4)2SO4 text is copied before ApplyAsOk runs, so the note can quote it as it was
    // typed.
    const std::string ammonium = boxes.NH4Text;
    for (settings::Correction correction : settings::ApplyAsOk(settings)) {
        // [K+] counts the (NH4)2SO4 box twice: name it where it made the sum too high.
        if (correction.box == "KClText" && base::ParseDecimal(ammonium) != 0) {
            correction.typed += " plus twice --nh4 " + ammonium;
        }
        // Replaces the settings box name with the option the user typed, e.g. "KClText" becomes
        // "--kcl".
        correction.box = OptionOfBox(kBoxOptions, correction.box);
        ctx.err << "amplora: " << settings::CorrectionNote(correction) << "\n";
    }
}

int RunTm(CliContext& ctx, const TmOptions& options) {
    settings::Settings settings;
    if (int status = LoadSettings(ctx, settings); status != 0) return status;
    ApplyBuffer(ctx, options, settings);
    // --model is applied after ApplyBuffer, so it wins over the settings' model.
    if (options.model)
        settings.conditions.NearestNeighbourModel = static_cast<uint8_t>(*options.model);
    std::string text;
    for (const auto& oligo : InputOligos(ctx, options)) {
        text += TmLine(oligo, options, settings.conditions);
    }
    return WriteReport(ctx, text);
}

}  // namespace

CommandAction AddTmCommand(CLI::App& app, CliContext& ctx) {
    auto* sub = app.add_subcommand("tm",
                                   "melting temperature of oligos (one per line on stdin "
                                   "when none is given)");
    AddCommonOptions(*sub, ctx.common, kSettings | kOutput);
    auto options = std::make_shared<TmOptions>();
    sub->add_option("OLIGO", options->oligos, "oligos")->type_name("")->check(OligoLetters());
    const std::string models = fmt::format("0..{}", oligo::kModelCount - 1);
    // Accepts the full range the settings file allows. Per the help text, values from kModelCount
    // upward count as the GC formula.
    Numeric(sub->add_option("--model", options->model,
                            fmt::format("Tm model {} ({}..255 count as {}; default from the "
                                        "settings)",
                                        models, oligo::kModelCount, int(oligo::kGcFormula))),
            "N")
        ->check(CLI::Range(static_cast<int>(settings::kNearestNeighbourModel.file.lowest),
                           static_cast<int>(settings::kNearestNeighbourModel.file.highest)));
    sub->add_flag("--all-models", options->allModels,
                  fmt::format("the Tm under models {}, tab-separated", models));
    // A default-constructed set of boxes supplies the default shown in --help for each
    // concentration option. It does not come from the loaded settings.
    const settings::ConcentrationBoxes defaults;
    for (auto [name, value, what, box] :
         {std::tuple{"--primer-nm", &options->primerNm, "primer concentration, nM",
                     &defaults.PrimerText},
          std::tuple{"--kcl", &options->kcl, "KCl concentration, M", &defaults.KClText},
          std::tuple{"--mgcl2", &options->mgcl2, "MgCl2 concentration, M", &defaults.MgCl2Text},
          std::tuple{"--nh4", &options->nh4, "(NH4)2SO4 concentration, M", &defaults.NH4Text}}) {
        // The boxes read no sign: a value below 0 is no box value.
        Numeric(sub->add_option(name, *value, what), "X")
            ->check(NotNegativeValidator())
            ->default_str(*box);
    }
    // The help footer lists each model number with its caption, in the same order --all-models
    // prints them.
    std::string footer = "Tm models (--model):";
    for (int model = 0; model < oligo::kModelCount; ++model) {
        footer += fmt::format("\n  {}  {}", model, oligo::kModelCaptions[model]);
    }
    sub->footer(footer);
    return [&ctx, options] { return RunTm(ctx, *options); };
}

}  // namespace amplora::cli
