/*
 * Handles the design run's --tags and --set options and the notes printed after a run. Each --set
 * KEY=VALUE is checked at parse time against a scratch Settings, and a number value is rewritten
 * in plain decimal. After loading, ApplySettingKeys applies the keys in order and prints a
 * correction note wherever the value in force after OK differs from the one given. A final
 * ApplyAsOk is then run on the real settings. The two Note functions report sequences that got no
 * pairs and the scan corrections after the design.
 */
#include "cli/design_run_options.hpp"

#include <algorithm>
#include <ostream>
#include <set>
#include <utility>

#include "app/design_notes.hpp"
#include "base/lenient_numbers.hpp"
#include "cli/number_options.hpp"
#include "seq/alphabet.hpp"
#include "settings/option_tags.hpp"
#include "settings/settings_file.hpp"
#include "settings/settings_model.hpp"

namespace amplora::cli {
namespace {

// The maximum number of suggestions given for an unknown key.
constexpr size_t kClosestKeys = 3;

// KEY and VALUE of "KEY=VALUE" (VALUE empty without "=").
std::pair<std::string, std::string> SplitKeyValue(const std::string& text) {
    // Splits at the first "=", so "A=b=c" gives key "A" and value "b=c".
    const size_t equals = text.find('=');
    if (equals == std::string::npos) return {text, ""};
    return {text.substr(0, equals), text.substr(equals + 1)};
}

// True when the file holds a number for `key`: its value must then be a number.
bool NumberKey(const std::string& key) {
    // A key counts as a number key when its value in default Settings is non-empty and passes
    // StrictNumber.
    std::string saved = settings::SettingsKeyValue(key, settings::Settings());
    return !saved.empty() && StrictNumber(saved).empty();
}

// Why "KEY=VALUE" cannot be read as a settings-file key; empty when it can. The value of a
// number key is read strictly and rewritten as plain decimal ("LminTm=5.8e1": "LminTm=58").
std::string CheckKeyValue(std::string& text) {
    if (text.find('=') == std::string::npos) return "expected KEY=VALUE, got \"" + text + "\"";
    auto [key, value] = SplitKeyValue(text);
    settings::Settings scratch;
    // Reads into a throwaway Settings, because at parse time only the question of whether the key
    // and value are accepted matters.
    if (settings::ReadSettingsKey(key, value, scratch)) {
        if (!NumberKey(key)) return "";
        if (std::string error = StrictNumber(value); !error.empty()) return key + "=" + error;
        // The text is rebuilt from value after StrictNumber, so the validated form is what later
        // reaches ApplySettingKeys.
        text = key + "=" + value;
        return "";
    }
    const auto known = settings::SettingsFileKeys();
    // The key was refused, so test case-insensitively whether it exists. If it does, the value was
    // the problem.
    const bool keyKnown = std::any_of(known.begin(), known.end(), [&](const std::string& k) {
        return seq::ToLower(k) == seq::ToLower(key);
    });
    if (keyKnown) return "the value of " + key + " must be one line without \"=\"";
    std::string message = "unknown settings key \"" + key + "\"; closest keys:";
    // Lists up to kClosestKeys names that ClosestSettingsKeys returns for the unknown key.
    for (const std::string& close : settings::ClosestSettingsKeys(key, kClosestKeys)) {
        message += " " + close;
    }
    return message;
}

std::string SizeRange(const design::SequenceDesign& d) {
    return std::to_string(d.MinProductSize) + "-" + std::to_string(d.MaxProductSize);
}

}  // namespace

void AddDesignRunOptions(CLI::App& sub, DesignRunOptions& options) {
    sub.add_option("--tags", options.tags,
                   "option tags written at the end of every title, e.g. \"(150-600) -np=10\" "
                   "(see `amplora tags help`)");
    // allow_extra_args(false) makes each --set take exactly one KEY=VALUE, so several keys need
    // --set repeated.
    sub.add_option("--set", options.sets,
                   "set one settings-file key for this run, e.g. LminTm=58 (repeatable; keys "
                   "as `amplora settings show` prints them)")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false)
        ->transform(CLI::Validator([](std::string& text) { return CheckKeyValue(text); },
                                   "KEY=VALUE", "settings key"));
}

void ApplySettingKeys(CliContext& ctx, const DesignRunOptions& options,
                      settings::Settings& settings) {
    if (options.sets.empty()) return;
    for (const std::string& text : options.sets) {
        const auto [key, value] = SplitKeyValue(text);
        // Keys are applied in command-line order, so a later --set of the same key wins.
        settings::ReadSettingsKey(key, value, settings);
        // A number the file's rules did not take as given: say what is in force after OK
        // (the concentrations of the file apply only then).
        settings::Settings applied = settings;
        // OK is applied to a copy only to see the value in force. The real settings get OK once,
        // after every key.
        settings::ApplyAsOk(applied);
        const std::string used = settings::SettingsKeyValue(key, applied);
        // Compared as parsed numbers, so "58.0" against "58" gives no note.
        if (NumberKey(key) && base::ParseDecimal(used) != base::ParseDecimal(value)) {
            ctx.err << "amplora: " << settings::CorrectionNote({"--set " + key, value, used})
                    << "\n";
        }
    }
    // Notes every box that the final OK corrected on the real settings.
    for (const settings::Correction& correction : settings::ApplyAsOk(settings)) {
        ctx.err << "amplora: " << settings::CorrectionNote(correction) << "\n";
    }
}

void ApplyTags(const DesignRunOptions& options, seq::SequenceTable& table) {
    if (options.tags.empty()) return;
    // The table is indexed from 1 to Count().
    for (int32_t i = 1; i <= table.Count(); ++i) {
        table[i].Title = settings::TitleWithTags(table[i].Title, options.tags);
    }
}

void NoteSequencesWithoutPairs(CliContext& ctx, const design::DesignResult& result) {
    size_t without = 0;
    std::set<std::pair<int32_t, int32_t>> ranges;
    std::string rangeText;
    for (const design::SequenceDesign& d : result.Sequences) {
        if (!d.NoPairs()) continue;
        ++without;
        // Each distinct range is listed once, in first-seen order. For example, ranges of 150-600,
        // 150-600 and 100-300 give "150-600, 100-300", while the count stays 3.
        if (ranges.emplace(d.MinProductSize, d.MaxProductSize).second) {
            rangeText += (rangeText.empty() ? "" : ", ") + SizeRange(d);
        }
    }
    if (without == 0) return;
    // The count of sequences without pairs is printed over the total, e.g. "2 of 5 sequences". The
    // singular is used only when the total is 1.
    ctx.err << "amplora: " << without << " of " << result.Sequences.size()
            << (result.Sequences.size() == 1 ? " sequence" : " sequences")
            << " got no primer pairs; allowed product sizes " << rangeText
            << " bp (change them with the title tag \"(MIN-MAX)\" or --tags \"(MIN-MAX)\")\n";
}

void NoteScanCorrections(CliContext& ctx, const design::DesignResult& result) {
    for (const std::string& note : app::ScanCorrectionNotes(result)) {
        ctx.err << "amplora: " << note << "\n";
    }
}

}  // namespace amplora::cli
