/*
 * Writes Settings as the INI-like text that "Save" produces, and reads such text back by searching
 * for keys rather than parsing lines. Reading joins the lines with " \r\n" and lower-cases a copy
 * for the search. For each key it takes a fixed number of characters after the key and parses them
 * leniently. The number then passes through the file column of its rule before being stored, with
 * side values stored through SetSynchronised. The saved text also serves as the key catalogue:
 * SettingsFileKeys, ReadSettingsKey and SettingsKeyValue re-render the settings and search those
 * lines.
 */
#include "settings/settings_file.hpp"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>
#include <vector>

#include "base/closest_words.hpp"
#include "base/input_file.hpp"
#include "base/lenient_numbers.hpp"
#include "base/output_file.hpp"
#include "report/number_format.hpp"
#include "seq/alphabet.hpp"
#include "settings/settings_model.hpp"
#include "settings/settings_sides.hpp"
#include "settings/settings_values.hpp"

namespace amplora::settings {
namespace {

constexpr auto npos = std::string::npos;
// A joined text of 500 characters or fewer is ignored entirely by ReadSettingsText.
constexpr size_t kShortestFile = 500;

std::string Prefix(Side side) {
    return side == Side::Left ? "L" : "R";
}

void WriteSide(std::ostringstream& out, const Settings& s, Side side) {
    const SideParameters p = GetSide(s, side);
    const std::string x = Prefix(side);
    auto line = [&](const char* key, const std::string& value) {
        out << x << key << " = " << value << "\r\n";
    };
    // The key spellings here, "Alingment" included, must match the keys ReadSide searches for.
    line("AutoDetection", std::to_string(p.SelfDetect));
    line("DimerTest", std::to_string(p.DimerTest));
    line("CopyTest", std::to_string(p.CopyTest));
    line("minprimerlen", std::to_string(p.minprimerlen));
    line("maxprimerlen", std::to_string(p.maxprimerlen));
    line("minTm", GeneralNumber(p.minTm));
    line("maxTm", GeneralNumber(p.maxTm));
    line("minTm10", GeneralNumber(p.minTm10));
    line("maxTm10", GeneralNumber(p.maxTm10));
    line("minCG", GeneralNumber(p.minCG));
    line("maxCG", GeneralNumber(p.maxCG));
    // The extra blank puts two blanks after "=", and that blank counts within the four characters
    // ReadSide reads for minQuality.
    line("minQuality", " " + std::to_string(p.minQuality));
    line("SortType", std::to_string(static_cast<int32_t>(p.SortType)));
    line("DimerAlingmentKmer", std::to_string(p.nAl));
    line("DimerAlingmentInside", std::to_string(p.nb5));
    line("Overlapping", p.Overlapping ? "1" : "0");
    line("PrimersReport", p.PrimerReport ? "1" : "0");
}

// The joined file text and a lower-cased copy for finding keys.
class KeyReader {
  public:
    // lower_ is built from text_, which is valid because members are initialised in declaration
    // order and text_ is declared first.
    explicit KeyReader(std::string text) : text_(std::move(text)), lower_(seq::ToLower(text_)) {}

    // The `width` characters after `key`, or nothing when the key is absent.
    std::optional<std::string> Value(std::string_view key, size_t width) const {
        // The key is found in the lower-cased copy, but the value is cut from the original text at
        // the same offset; the two line up only as long as both have the same length.
        size_t at = Find(key);
        if (at == npos) return std::nullopt;
        // substr clamps the width at the end of the text. The value can also run into the line
        // ending: "LimitPrimersReport = 30" with width 5 gives "30 \r\n".
        return text_.substr(at + key.size(), width);
    }

    // The text from after `key` to the first `stop` after it; nothing without `stop`.
    std::optional<std::string> ValueUntil(std::string_view key, char stop) const {
        size_t at = Find(key);
        if (at == npos) return std::nullopt;
        size_t from = at + key.size();
        size_t end = text_.find(stop, from);
        if (end == npos) return std::nullopt;
        return text_.substr(from, end - from);
    }

  private:
    // Only the first match counts. Keys include " = ", so "LminTm = " does not match the line
    // "LminTm10 = ...".
    size_t Find(std::string_view key) const { return lower_.find(seq::ToLower(key)); }

    std::string text_;
    std::string lower_;
};

// A whole-number key: ParseInteger of its value.
std::optional<int32_t> Whole(const KeyReader& r, std::string_view key, size_t width) {
    auto v = r.Value(key, width);
    if (!v) return std::nullopt;
    return base::ParseInteger(*v);
}

// A decimal key: ParseDecimal of its value (single precision).
std::optional<float> Decimal(const KeyReader& r, std::string_view key, size_t width) {
    auto v = r.Value(key, width);
    if (!v) return std::nullopt;
    return base::ParseDecimal(*v);
}

// A general key's number through the file column of `rule`: accepted, else the fallback;
// a value outside without a fallback changes nothing.
template <typename T, typename V>
void Put(T& field, const std::optional<V>& value, const GeneralParameterRule<T>& rule) {
    // A missing key, or a value outside the range with no fallback, leaves the field unchanged.
    // Otherwise the file column applies: with kMismatch5 ({1, 2}) a value of 3 changes nothing,
    // while with kPrimerConcentration a value of 0 becomes 200.
    if (!value || (!rule.file.Accepts(*value) && !rule.file.fallback)) return;
    field = static_cast<T>(rule.file.Applied(*value, *value));
}

// A concentration key: its box shows the file's value, or the fallback when out of range.
void PutBox(std::string& box, const std::optional<float>& value,
            const GeneralParameterRule<double>& rule) {
    // For the three concentration rules, a value outside the range shows the fallback; for
    // example, "MgCl2Concentration(M) = 2" shows 0.0015.
    if (value) box = GeneralNumber(static_cast<float>(rule.file.Applied(*value, *value)));
}

void ReadGeneral(const KeyReader& r, Settings& s) {
    // The path is the rest of the key's line.
    if (auto v = r.ValueUntil("OutputFileName = ", '\r')) {
        // The joined line ends in " \r\n", so trimming removes the blank before the CR; an empty
        // path keeps the current one.
        std::string path(seq::TrimBlanks(*v));
        if (!path.empty()) s.preferences.OutputFileName = path;
    }
    Put(s.SynchronicPrimer, Whole(r, "SynchronizingParameters = ", 1), kSynchronicPrimer);
    Put(s.Mismatch5, Whole(r, "MismatchAt3'End = ", 1), kMismatch5);
    std::optional<double> similarity;
    // Only three characters are read and then rounded half to even. For example, "85.5" is read as
    // "85." and gives 85, while 30 lies below {31, 100} and leaves the value unchanged.
    if (auto x = Decimal(r, "PercentSimilarity = ", 3)) similarity = report::RoundHalfEven(*x);
    Put(s.ProcentSimilar, similarity, kProcentSimilar);
    if (auto n = Whole(r, "LimitPrimersReport = ", 5)) {
        Put(s.LimitPrimers, n, kLimitPrimers);
        // The mere presence of the key turns "Show All" off, even when its value is rejected.
        s.ShowAllPrimers = false;
    }
    if (auto n = Whole(r, "LimitCombinations = ", 5)) {
        Put(s.LimitCPrimers, n, kLimitCPrimers);
        s.ShowAllCombinations = false;
    }
    ConcentrationBoxes& boxes = s.concentrationBoxes;
    if (auto x = Decimal(r, "KClConcentration(M) = ", 6)) {
        PutBox(boxes.KClText, x, kKClConcentration);
        // There is no file key for (NH4)2SO4, so reading KCl resets that box to its default.
        boxes.NH4Text = GeneralNumber(kNH4Concentration.byDefault);
    }
    PutBox(boxes.MgCl2Text, Decimal(r, "MgCl2Concentration(M) = ", 8), kMgCl2Concentration);
    PutBox(boxes.PrimerText, Decimal(r, "PrimerConcentration(nM) = ", 5), kPrimerConcentration);
    // A code the byte cannot hold is an error of the line, which is skipped.
    int32_t model = s.conditions.NearestNeighbourModel;
    // Reading into an int32 lets the 0 to 255 check run before narrowing; 300 is rejected instead
    // of becoming 44 in the byte.
    Put(model, Whole(r, "NearestNeighbourModel = ", 4), kNearestNeighbourModel);
    s.conditions.NearestNeighbourModel = static_cast<uint8_t>(model);
}

void ReadSide(const KeyReader& r, Settings& s, Side side) {
    using P = SideParameters;
    const std::string x = Prefix(side);
    auto key = [&](const char* name) { return x + name + " = "; };
    auto flag = [&](const char* name, int16_t P::*field) {
        if (auto n = Whole(r, key(name), 1)) {
            // A flag value of 1 gives 1, and any other number gives 0.
            SetSynchronised(s, side, field, static_cast<int16_t>(*n == 1 ? 1 : 0));
        }
    };
    flag("AutoDetection", &P::SelfDetect);
    flag("DimerTest", &P::DimerTest);
    flag("CopyTest", &P::CopyTest);
    // A key's number through the file column of its rule: accepted, else the fallback; a
    // value outside without a fallback changes nothing.
    auto put = [&](auto P::*field, const auto& value, const auto& rule) {
        if (!value || (!rule.file.Accepts(*value) && !rule.file.fallback)) return;
        using T = decltype(rule.byDefault);
        SetSynchronised(s, side, field, static_cast<T>(rule.file.Applied(*value, *value)));
    };
    // The widths bound each read. For example, minCG takes two characters, so "40.5" is read as
    // "40".
    put(&P::minprimerlen, Whole(r, key("minprimerlen"), 3), kMinPrimerLength);
    put(&P::maxprimerlen, Whole(r, key("maxprimerlen"), 3), kMaxPrimerLength);
    put(&P::minTm, Decimal(r, key("minTm"), 3), kMinTm);
    put(&P::maxTm, Decimal(r, key("maxTm"), 3), kMaxTm);
    put(&P::minTm10, Decimal(r, key("minTm10"), 3), kMinTm10);
    put(&P::maxTm10, Decimal(r, key("maxTm10"), 3), kMaxTm10);
    put(&P::minCG, Decimal(r, key("minCG"), 2), kMinCG);
    put(&P::maxCG, Decimal(r, key("maxCG"), 2), kMaxCG);
    std::optional<double> quality;
    // The quality is read as a decimal of four characters and rounded half to even before the
    // rule's check; for example, "52.5" gives 52.
    if (auto v = Decimal(r, key("minQuality"), 4)) quality = report::RoundHalfEven(*v);
    put(&P::minQuality, quality, kMinQuality);
    put(&P::SortType, Whole(r, key("SortType"), 1), kSortType);
    put(&P::nAl, Whole(r, key("DimerAlingmentKmer"), 2), kDimerEnd3Bases);
    put(&P::nb5, Whole(r, key("DimerAlingmentInside"), 2), kDimerInternalBases);
    for (auto [name, field] : {std::pair{"Overlapping", &P::Overlapping},
                               std::pair{"PrimersReport", &P::PrimerReport}}) {
        // Here any nonzero number means true, unlike the flags above, which need exactly 1.
        if (auto n = Whole(r, key(name), 1)) SetSynchronised(s, side, field, *n != 0);
    }
}

// The lines of `text` (split at CR LF, LF or CR), each followed by " \r\n".
std::string JoinLines(std::string_view text) {
    std::string joined;
    size_t start = 0;
    while (start < text.size()) {
        // CR LF, a lone CR and a lone LF each end one line. For example, "a\r\nb" gives "a \r\nb
        // \r\n", and "a\n\nb" keeps the empty middle line as " \r\n". A final line break adds no
        // extra line.
        size_t end = text.find_first_of("\r\n", start);
        if (end == npos) end = text.size();
        joined.append(text.substr(start, end - start)).append(" \r\n");
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() &&
            text[end + 1] == '\n') {
            ++end;
        }
        start = end + 1;
    }
    return joined;
}

// Reads every key that the joined text holds.
void ReadKeys(std::string joined, Settings& settings) {
    KeyReader reader(std::move(joined));
    // General keys are read first, then the left side, then the right side.
    ReadGeneral(reader, settings);
    ReadSide(reader, settings, Side::Left);
    ReadSide(reader, settings, Side::Right);
    // The mask holds blanks, so it is read up to the first '<' rather than by width; there is no
    // blank after "=" because the mask is written directly after it.
    if (auto mask = reader.ValueUntil("CGclamMask =", '<')) settings.CGclamMask = *mask;
}

// The key of a line "Save" writes: the text before its "=", without blanks; empty for a
// section heading or an empty line.
std::string_view LineKey(std::string_view line) {
    // Section headings such as "[Left Primers Parameters]" and empty lines have no '=', so they
    // give an empty key.
    const size_t equals = line.find('=');
    if (equals == npos) return {};
    return seq::TrimBlanks(line.substr(0, equals));
}

// The lines of the text "Save" writes for `settings` (without their CR LF).
std::vector<std::string> SavedLines(const Settings& settings) {
    std::vector<std::string> lines;
    std::istringstream text(SaveOptionsText(settings));
    for (std::string line; std::getline(text, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

std::string SaveOptionsText(const Settings& s) {
    std::ostringstream out;
    const oligo::ReactionConditions& c = s.conditions;
    out << "[General Primers Parameters]\r\n"
        << "OutputFileName = " << s.preferences.OutputFileName << "\r\n"
        << "SynchronizingParameters = " << s.SynchronicPrimer << "\r\n"
        << "MismatchAt3'End = " << s.Mismatch5 << "\r\n"
        << "PercentSimilarity = " << report::FormatNumber(s.ProcentSimilar, "###") << "\r\n"
        << "LimitPrimersReport = " << report::FormatNumber(float(s.LimitPrimers), "#####") << "\r\n"
        << "LimitCombinations = " << report::FormatNumber(float(s.LimitCPrimers), "#####") << "\r\n"
        << "KClConcentration(M) = " << report::FormatNumber(c.KClConcentration, "0.0###") << "\r\n"
        << "MgCl2Concentration(M) = " << report::FormatNumber(c.MgCl2Concentration, "0.0####")
        << "\r\n"
        << "PrimerConcentration(nM) = " << report::FormatNumber(c.PrimerConcentration / 1e-8, "###")
        << "\r\n"
        << "NearestNeighbourModel = " << int(c.NearestNeighbourModel) << "\r\n"
        << "\r\n"
        << "[Left Primers Parameters]\r\n";
    WriteSide(out, s, Side::Left);
    out << "\r\n[Right Primers Parameters]\r\n";
    WriteSide(out, s, Side::Right);
    // The '<' marks the end of the mask for ReadKeys.
    out << "CGclamMask =" << s.CGclamMask << "<\r\n";
    return out.str();
}

void ReadSettingsText(std::string_view fileText, Settings& settings) {
    std::string joined = JoinLines(fileText);
    // A short text leaves every setting unchanged.
    if (joined.size() <= kShortestFile) return;
    ReadKeys(std::move(joined), settings);
}

std::vector<std::string> SettingsFileKeys() {
    std::vector<std::string> keys;
    // The keys come from the default settings' saved text, in file order, and include both side
    // prefixes.
    for (const std::string& line : SavedLines(Settings())) {
        if (std::string_view key = LineKey(line); !key.empty()) keys.emplace_back(key);
    }
    return keys;
}

bool ReadSettingsKey(std::string_view key, std::string_view value, Settings& settings) {
    // A CR, LF or '=' in the value would break the single line built below, so such a value is
    // refused.
    if (value.find_first_of("\r\n=") != npos) return false;
    const std::string wanted = seq::ToLower(key);
    for (const std::string& line : SavedLines(settings)) {
        const std::string_view lineKey = LineKey(line);
        if (lineKey.empty() || seq::ToLower(lineKey) != wanted) continue;
        // The line as "Save" writes it, with `value` in place of the saved value.
        size_t valueStart = line.find('=') + 1;
        // One blank after '=' is skipped so the value replaces the saved value exactly; the mask
        // line has no blank there.
        if (valueStart < line.size() && line[valueStart] == ' ') ++valueStart;
        // The mask line keeps its '<' terminator. For example, the key "cgclammask" with value
        // "sws" builds "CGclamMask =sws<".
        const std::string end = line.back() == '<' ? "<" : "";
        // The built line goes through the same ReadKeys rules as a file, but without the
        // 500-character threshold; keys absent from it stay unchanged.
        ReadKeys(JoinLines(line.substr(0, valueStart) + std::string(value) + end), settings);
        return true;
    }
    return false;
}

std::string SettingsKeyValue(std::string_view key, const Settings& settings) {
    const std::string wanted = seq::ToLower(key);
    for (const std::string& line : SavedLines(settings)) {
        const std::string_view lineKey = LineKey(line);
        if (lineKey.empty() || seq::ToLower(lineKey) != wanted) continue;
        std::string_view value = std::string_view(line).substr(line.find('=') + 1);
        // The mask's '<' terminator is dropped and blanks are trimmed.
        if (!value.empty() && value.back() == '<') value.remove_suffix(1);
        return std::string(seq::TrimBlanks(value));
    }
    // An unknown key gives empty text, the same as a key whose saved value is empty, such as an
    // unset OutputFileName.
    return {};
}

std::vector<std::string> ClosestSettingsKeys(std::string_view key, size_t count) {
    return base::ClosestWords(key, SettingsFileKeys(), count);
}

bool ReadSettingsFile(const std::filesystem::path& path, Settings& settings, std::string* error) {
    std::string text;
    std::string message;
    if (!base::ReadInputFile(path, text, message)) {
        if (error != nullptr) *error = message;
        return false;
    }
    // A text too short to read still returns true, with nothing changed.
    ReadSettingsText(text, settings);
    return true;
}

bool SaveOptionsRun(const Settings& settings, const std::filesystem::path& path,
                    std::string& error) {
    const base::WriteResult result = base::WriteWholeFile(path, SaveOptionsText(settings));
    error = result.message;
    return result.ok;
}

std::string DefaultResultFile(const std::string& current, const std::string& workText) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> candidates;
    if (!current.empty()) candidates.emplace_back(current);
    // On failure current_path returns an empty path, which leaves the relative "temp.txt".
    candidates.push_back(fs::current_path(ec) / "temp.txt");
    if (!workText.empty()) candidates.emplace_back(workText);
    // The first path CheckOutputPath accepts wins, tried in this order: current, temp.txt,
    // workText. If none is accepted, current is returned as it was.
    for (const fs::path& path : candidates) {
        if (base::CheckOutputPath(path)) return path.string();
    }
    return current;
}

}  // namespace amplora::settings
