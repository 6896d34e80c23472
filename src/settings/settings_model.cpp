/*
 * Keeps the options window's box texts by control name and turns them into `Settings`, either one
 * box at a time or all at once on OK. BoxesFromSettings fills the texts from the settings. EditBox
 * applies the rule for a single change: a side box copies its text to its twin when synchronising
 * is on, the maximal length is limited and stored at once, and the general boxes set their values
 * directly. LoadingData and DataReady read every side box through its limit, write the applied
 * text back and collect a Correction wherever a limit fired; DataReady then turns the
 * concentration boxes into reaction conditions. The SideBoxes and CheckOf tables map each control
 * name to a member pointer, so one loop serves both sides.
 */
#include "settings/settings_model.hpp"

#include <cmath>

#include "base/lenient_numbers.hpp"
#include "report/number_format.hpp"
#include "seq/alphabet.hpp"
#include "settings/option_tags.hpp"
#include "settings/settings_values.hpp"

namespace amplora::settings {
namespace {

// These names are shared with GeneralBoxes, so the general boxes that EditBox handles and the
// captions used in notes both use the same keys.
const char* const kProcentText = "ProcentText";
const char* const kMismatchText = "MismatchText";
const char* const kLimitText = "LimitText";
const char* const kLimitCText = "LimitCText";

// Searches both columns of SideBoxes. On a match it sets `side` and returns the row; with no match
// it returns null and leaves `side` as the caller set it.
const SideBox* FindSideBox(std::string_view name, Side& side) {
    for (const auto& box : SideBoxes()) {
        if (name == box.left || name == box.right) {
            side = name == box.left ? Side::Left : Side::Right;
            return &box;
        }
    }
    return nullptr;
}

// The maximal length row is found by its member pointer, not by its name. It is the one side box
// that EditBox stores on every change, and LoadingData skips it in its reading loop.
bool IsMaxLength(const SideBox& box) {
    return box.whole == &SideParameters::maxprimerlen;
}

const char* BoxName(const SideBox& box, Side side) {
    return side == Side::Left ? box.left : box.right;
}

// The text a box shows for a side parameter.
std::string ValueText(const SideBox& box, const SideParameters& p) {
    // Each row of SideBoxes sets exactly one of `whole` and `decimal`, and this choice depends on
    // that.
    return box.whole ? std::to_string(p.*box.whole) : GeneralNumber(p.*box.decimal);
}

// A box's value with its limit applied; `corrected` tells whether the limit fired.
double Limited(const SideBox& box, double value, bool& corrected) {
    // `corrected` comes from Accepts alone, so a note is made exactly when the box's limit rejects
    // the typed number, whatever Applied puts in its place.
    corrected = !box.ok.Accepts(value);
    return box.ok.Applied(value, value);
}

// Reads one side box into the side's parameters; returns true when its limit fired.
bool ReadSideBox(const SideBox& box, std::string_view text, SideParameters& p) {
    bool corrected = false;
    if (box.whole) {
        // The parsed number stays a double through the limit and is narrowed to int32 or float
        // only afterwards.
        p.*box.whole = static_cast<int32_t>(Limited(box, base::ParseInteger(text), corrected));
    } else {
        p.*box.decimal = static_cast<float>(Limited(box, base::ParseDecimal(text), corrected));
    }
    return corrected;
}

// A whole-number general box through the window column of its rule.
int32_t WholeBox(std::string_view text, const GeneralParameterRule<int32_t>& rule) {
    const double value = base::ParseInteger(text);
    return static_cast<int32_t>(rule.window.Applied(value, value));
}

// The change rules of the general boxes.
void EditGeneralBox(Settings& s, BoxTexts& boxes, std::string_view name, std::string_view text,
                    std::vector<std::string>& changed) {
    if (name == kProcentText) {
        // The sign is dropped before the window is applied, so a typed -70 is read as 70.
        const double value = std::fabs(base::ParseDecimal(text));
        s.ProcentSimilar = static_cast<float>(kProcentSimilar.window.Applied(value, value));
    } else if (name == kMismatchText) {
        // The mismatch box is normalised through PlainNumber and GeneralNumber. When the window
        // rejects the number, the box shows the value put in its place instead. The box is
        // rewritten and reported only when the result differs from the typed text.
        std::string plain = GeneralNumber(base::PlainNumber(text));
        const double typed = base::ParseInteger(plain);
        s.Mismatch5 = static_cast<int32_t>(kMismatch5.window.Applied(typed, typed));
        if (!kMismatch5.window.Accepts(typed)) plain = std::to_string(s.Mismatch5);
        if (plain != text) {
            boxes[kMismatchText] = plain;
            changed.emplace_back(kMismatchText);
        }
    } else if (name == kLimitText) {
        s.LimitPrimers = WholeBox(text, kLimitPrimers);
    } else if (name == kLimitCText) {
        s.LimitCPrimers = WholeBox(text, kLimitCPrimers);
    }
}

// A side check box is stored either as an int16 flag holding 0 or 1, or as a bool; each row sets
// exactly one of the two pointers.
struct CheckField {
    const char* left;
    const char* right;
    int16_t SideParameters::*flag = nullptr;
    bool SideParameters::*box = nullptr;
};

const CheckField& CheckOf(SideCheck check) {
    // The rows follow the order of the SideCheck enumerators, because CheckOf indexes this array
    // by the enum value; a new enumerator needs a row at the same position.
    static const CheckField fields[] = {
        {"Lautodetect", "Rautodetect", &SideParameters::SelfDetect, nullptr},
        {"Lsitedupl", "Rsitedupl", &SideParameters::CopyTest, nullptr},
        {"LdimerAnalys", "RdimerAnalys", &SideParameters::DimerTest, nullptr},
        {"LPrimerReport", "RPrimerReport", nullptr, &SideParameters::PrimerReport},
        {"lOverlapping", "rOverlapping", nullptr, &SideParameters::Overlapping},
        {"LlowComplex", "RlowComplex", nullptr, &SideParameters::lowComplex},
    };
    return fields[static_cast<int>(check)];
}

// The note takes the box's old text before it is overwritten, so these two steps cannot be
// swapped.
void SetBoxAndNote(BoxTexts& boxes, const std::string& name, std::string applied, bool corrected,
                   std::vector<Correction>& notes) {
    if (corrected) notes.push_back({name, boxes[name], applied});
    boxes[name] = std::move(applied);
}

// A concentration box on OK: its value without sign through the window column of `rule`,
// written back in `format`; a note when the rule replaced it.
double ConcentrationBox(BoxTexts& boxes, const std::string& name, const char* format,
                        const GeneralParameterRule<double>& rule, std::vector<Correction>& notes) {
    double value = std::fabs(base::ParseDecimal(boxes[name]));
    const bool bad = !rule.window.Accepts(value);
    value = rule.window.Applied(value, value);
    SetBoxAndNote(boxes, name, report::FormatNumber(value, format), bad, notes);
    return value;
}

// DataReady's concentration rules; the KCl box is read as a plain number and keeps its text.
void ApplyConcentrations(Settings& s, BoxTexts& boxes, std::vector<Correction>& notes) {
    const double primer =
        ConcentrationBox(boxes, "PrimerText", "####", kPrimerConcentration, notes);
    // The box holds nanomolar text and the stored value is scaled by 1e-8; for example, 500
    // becomes 5e-6.
    s.conditions.PrimerConcentration = primer * 1e-8;
    const double ammonium =
        ConcentrationBox(boxes, "NH4Text", "0.0###", kNH4Concentration, notes) * 2;
    s.conditions.MgCl2Concentration =
        ConcentrationBox(boxes, "MgCl2Text", "0.0###", kMgCl2Concentration, notes);

    // The window is checked on the sum, so a KCl value that is in range can still be replaced when
    // the ammonium pushes the sum out. For example, KCl 0.05 plus NH4 0.02 gives 0.05 + 0.04 =
    // 0.09. The KCl box keeps its typed text even when the fallback applies.
    double k = std::fabs(base::PlainNumber(boxes["KClText"])) + ammonium;
    if (!kKClConcentration.window.Accepts(k)) {
        k = *kKClConcentration.window.fallback;
        notes.push_back({"KClText", boxes["KClText"], GeneralNumber(k)});
    }
    s.conditions.KClConcentration = k;
    // This is taken after the other three boxes were rewritten, so it stores their formatted text.
    s.concentrationBoxes = {boxes["PrimerText"], boxes["KClText"], boxes["MgCl2Text"],
                            boxes["NH4Text"]};
}

}  // namespace

// The table order is the order the tab shows the boxes; each row pairs a left and right control
// name with one parameter and its window.
const std::vector<SideBox>& SideBoxes() {
    using P = SideParameters;
    static const std::vector<SideBox> boxes = {
        {"LminLenText", "RminLenText", "Minimal Primers Length", &P::minprimerlen, nullptr,
         kMinPrimerLength.window},
        {"LmaxLenText", "RmaxLenText", "Maximal Primers Length", &P::maxprimerlen, nullptr,
         kMaxPrimerLength.window},
        {"LminTmText", "RminTmText", "Minimal Melting Temperature of Primer", nullptr, &P::minTm,
         kMinTm.window},
        {"LmaxTmText", "RmaxTmText", "Maximal Melting Temperature of Primer", nullptr, &P::maxTm,
         kMaxTm.window},
        {"LminTm10Text", "RminTm10Text", "Minimal Tm of 3'-end primers", nullptr, &P::minTm10,
         kMinTm10.window},
        {"LmaxTm10Text", "RmaxTm10Text", "Maximal Tm of 3'-end primers", nullptr, &P::maxTm10,
         kMaxTm10.window},
        {"LminCGText", "RminCGText", "Minimal CG% of primers", nullptr, &P::minCG, kMinCG.window},
        {"LmaxCGText", "RmaxCGText", "Maximal CG% of primers", nullptr, &P::maxCG, kMaxCG.window},
        {"LQualityText", "RQualityText", "Minimal value of quality of primers", &P::minQuality,
         nullptr, kMinQuality.window},
        {"LComplement", "RComplement", "Amount Bases at 3'-end of Dimer:", &P::nAl, nullptr,
         kDimerEnd3Bases.window},
        {"lbase5", "rbase5", "Amount Internal Bases in the Dimer:", &P::nb5, nullptr,
         kDimerInternalBases.window},
    };
    return boxes;
}

const std::vector<GeneralBox>& GeneralBoxes() {
    static const std::vector<GeneralBox> boxes = {
        {kProcentText, "Threshold Alignment Similarity (50...100%):"},
        {kMismatchText, "Amount Mismatches in Last 7 Bases at 3'-end:"},
        {kLimitText, "Number of Primers to Report:"},
        {kLimitCText, "Number of Primer Combinations to Report:"},
        {"KClText", "KCl molar concentration (M):"},
        {"MgCl2Text", "MgCl2 molar concentration (M):"},
        {"PrimerText", "Primers nanomolar concentration (nM):"},
        {"NH4Text", "(NH4)2SO4 molar concentration (M):"},
    };
    return boxes;
}

// A side box's caption gets a "left " or "right " prefix, a general box uses its caption as is,
// and any other box falls back to its control name. A trailing colon is dropped, and an empty
// typed text shows as "(empty)".
std::string CorrectionNote(const Correction& c) {
    std::string caption = c.box;
    for (const auto& box : SideBoxes()) {
        if (c.box == box.left || c.box == box.right) {
            caption = std::string(c.box == box.left ? "left " : "right ") + box.caption;
        }
    }
    for (const auto& box : GeneralBoxes()) {
        if (c.box == box.name) caption = box.caption;
    }
    if (!caption.empty() && caption.back() == ':') caption.pop_back();
    return caption + ": " + (c.typed.empty() ? "(empty)" : c.typed) + " corrected to " + c.applied;
}

BoxTexts BoxesFromSettings(const Settings& s) {
    BoxTexts boxes;
    for (Side side : {Side::Left, Side::Right}) {
        // GetSide gives a copy of one side's parameters, which is only read here.
        SideParameters p = GetSide(s, side);
        for (const auto& box : SideBoxes()) boxes[BoxName(box, side)] = ValueText(box, p);
    }
    boxes[kProcentText] = GeneralNumber(s.ProcentSimilar);
    boxes[kMismatchText] = std::to_string(s.Mismatch5);
    boxes[kLimitText] = std::to_string(s.LimitPrimers);
    boxes[kLimitCText] = std::to_string(s.LimitCPrimers);
    boxes["PrimerText"] = s.concentrationBoxes.PrimerText;
    boxes["KClText"] = s.concentrationBoxes.KClText;
    boxes["MgCl2Text"] = s.concentrationBoxes.MgCl2Text;
    boxes["NH4Text"] = s.concentrationBoxes.NH4Text;
    return boxes;
}

std::vector<std::string> EditBox(Settings& s, BoxTexts& boxes, std::string_view name,
                                 std::string_view text) {
    std::vector<std::string> changed;
    // The text is stored before any rule runs, so even a name without a rule keeps what was typed.
    boxes[std::string(name)] = std::string(text);
    Side side = Side::Left;
    const SideBox* box = FindSideBox(name, side);
    if (!box) {
        EditGeneralBox(s, boxes, name, text, changed);
        return changed;
    }
    // Only the maximal length changes the settings here, limited by its window; its own box text
    // is not rewritten. Other side boxes reach the settings only through LoadingData on OK.
    if (IsMaxLength(*box)) {
        const double length = base::ParseInteger(text);
        SetSynchronised(s, side, &SideParameters::maxprimerlen,
                        static_cast<int32_t>(kMaxPrimerLength.window.Applied(length, length)));
    } else if (s.SynchronicPrimer == 1) {
        const char* twin = BoxName(*box, Twin(side));
        // A twin is listed in `changed` only when its text actually differs, so callers refresh
        // just those boxes.
        if (boxes[twin] != text) {
            boxes[twin] = std::string(text);
            changed.emplace_back(twin);
        }
    }
    return changed;
}

const char* SideCheckName(SideCheck check, Side side) {
    const CheckField& f = CheckOf(check);
    return side == Side::Left ? f.left : f.right;
}

bool SideCheckValue(const Settings& settings, Side side, SideCheck check) {
    const CheckField& f = CheckOf(check);
    SideParameters p = GetSide(settings, side);
    // A flag is compared with 1, so any value other than 1 reads as unticked.
    return f.flag ? p.*f.flag == 1 : p.*f.box;
}

void SetSideCheck(Settings& settings, Side side, SideCheck check, bool on) {
    const CheckField& f = CheckOf(check);
    if (f.flag) {
        SetSynchronised(settings, side, f.flag, static_cast<int16_t>(on ? 1 : 0));
    } else {
        SetSynchronised(settings, side, f.box, on);
    }
}

void SetSortType(Settings& settings, Side side, CandidateOrder order) {
    SetSynchronised(settings, side, &SideParameters::SortType, order);
}

void SetSynchronicPrimer(Settings& settings, bool on) {
    settings.SynchronicPrimer = on ? 1 : 0;
}

void SetShowAllPrimers(Settings& settings, BoxTexts& boxes, bool on) {
    settings.ShowAllPrimers = on;
    // Going through EditBox gives the limit box and LimitPrimers the same window as typing would;
    // the list of changed boxes is not used here.
    EditBox(settings, boxes, kLimitText,
            std::to_string(on ? kShowAllLimit : kLimitPrimers.byDefault));
}

void SetShowAllCombinations(Settings& settings, BoxTexts& boxes, bool on) {
    settings.ShowAllCombinations = on;
    EditBox(settings, boxes, kLimitCText,
            std::to_string(on ? kShowAllLimit : kLimitCPrimers.byDefault));
    // QualitySynchron is set to 1 on both ticking and unticking.
    settings.QualitySynchron = 1;
}

void SetClampBox(Settings& settings, bool ClampBoxes::*box, bool on) {
    settings.clamp.*box = on;
    settings.CGclamMask = CGcollect(settings.clamp);
}

std::string CGcollect(const ClampBoxes& b) {
    std::string mask;
    // AnyBases replaces everything collected before it. Only CheckTwoAT adds no trailing space:
    // Two and Three ticked give "wss sss <-", while CheckTwoAT alone gives "www sww<-".
    if (b.OneCheck) mask = "sws wws ";
    if (b.TwoCheck) mask += "wss ";
    if (b.ThreeCheck) mask += "sss ";
    if (b.CheckAT) mask += "ssw wsw ";
    if (b.CheckTwoAT) mask += "www sww";
    if (b.AnyBases) mask = "nnn";
    return mask + "<-";
}

std::vector<Correction> LoadingData(Settings& s, BoxTexts& boxes) {
    std::vector<Correction> notes;
    for (Side side : {Side::Left, Side::Right}) {
        // Each side is read into a copy and stored once by SetSide after all its boxes are read.
        // Only after that is the maximal length text refreshed from the stored value.
        SideParameters p = GetSide(s, side);
        for (const auto& box : SideBoxes()) {
            const std::string name = BoxName(box, side);
            if (IsMaxLength(box)) continue;  // set on every change
            bool corrected = ReadSideBox(box, boxes[name], p);
            SetBoxAndNote(boxes, name, ValueText(box, p), corrected, notes);
        }
        SetSide(s, side, p);
        for (const auto& box : SideBoxes()) {
            if (IsMaxLength(box)) boxes[BoxName(box, side)] = ValueText(box, p);
        }
    }
    // comline is rebuilt after both sides are stored, so it reflects the limited values.
    s.comline = ComLineLoad(s);
    return notes;
}

std::vector<Correction> DataReady(Settings& s, BoxTexts& boxes) {
    std::vector<Correction> notes = LoadingData(s, boxes);
    ApplyConcentrations(s, boxes, notes);
    // Integer division truncates, so 3 and 4 give 3.
    s.NbDimer = (s.lnAl + s.rnAl) / 2;
    s.zNbDimer = (s.lnb5 + s.rnb5) / 2;
    return notes;
}

void RestoreDefaults(Settings& settings) {
    // A fresh DataLoad is taken, and the listed fields are moved or copied over from the current
    // settings before those settings are replaced. The model is reset to its default even though
    // the rest of the conditions are kept.
    Settings defaults = DataLoad();
    defaults.preferences = std::move(settings.preferences);
    defaults.FileDataSet = std::move(settings.FileDataSet);
    defaults.TagSeq = std::move(settings.TagSeq);
    defaults.dataSet = std::move(settings.dataSet);
    defaults.dataSetBases = settings.dataSetBases;
    defaults.Synchron = settings.Synchron;
    defaults.conditions = settings.conditions;
    defaults.conditions.NearestNeighbourModel =
        static_cast<uint8_t>(kNearestNeighbourModel.byDefault);
    defaults.NbDimer = settings.NbDimer;
    defaults.zNbDimer = settings.zNbDimer;
    settings = std::move(defaults);
}

std::vector<Correction> ApplyAsOk(Settings& settings) {
    // The boxes are built from the settings themselves, so corrections come only from stored
    // values that break a limit. The concentrations are taken from the saved concentration box
    // texts.
    BoxTexts boxes = BoxesFromSettings(settings);
    return DataReady(settings, boxes);
}

}  // namespace amplora::settings
