/*
 * Fills the Primer Test panel's labels from two oligo texts. Analyse cleans and measures each
 * oligo and runs its self test. The two are then searched against each other, and an annealing
 * range is set. All three dimer searches share one DimerList and write pictograms into the same
 * outputs, so each pictogram shown replaces the one before. The cross test runs last, so its
 * pictogram stays whenever it finds a dimer.
 */
#include "tools/two_oligo_check.hpp"

#include <algorithm>

#include "oligo/annealing_range.hpp"
#include "oligo/base_composition.hpp"
#include "oligo/dimer_search.hpp"
#include "oligo/melting_temperature.hpp"
#include "oligo/primer_quality.hpp"
#include "report/number_format.hpp"
#include "seq/alphabet.hpp"

namespace amplora::tools {
namespace {

using report::FormatNumber;

// Longer pictogram lines are cut to this width; shorter ones are kept whole.
constexpr size_t kPictogramWidth = 140;

// What the panel knows about one oligo field.
struct OligoFigures {
    std::string text;  // lower-cased, nucleotide letters only
    float tm = 0;
    float tm10 = 0;
    std::string summary;
};

std::string CleanOligo(std::string_view field) {
    std::string dna;
    seq::CleanSequence(seq::ToLower(field), dna);
    return dna;
}

void ShowPictogram(const oligo::DimerRecord& record, TwoOligoOutputs& out) {
    out.lolig1 = record.TopLine.substr(0, kPictogramWidth);
    out.Lchane = record.PairLine.substr(0, kPictogramWidth);
    out.lolig2 = record.BottomLine.substr(0, kPictogramWidth);
}

// The self test's words for the summary; shows the pictograms it walks past.
std::string SelfTest(const std::string& text, const TwoOligoParameters& p,
                     oligo::DimerList& records, TwoOligoOutputs& out) {
    const int count = oligo::DimerSearch(text, text, static_cast<float>(p.OligosSimilar),
                                         p.Oligos3End, p.OligosInternal, records, true);
    if (count == 0) return "  No Dimer";
    ShowPictogram(records[0], out);
    std::string words;
    // Records 1..count are walked in order. Each ordinary dimer adds " Dimer" and shows its
    // pictogram. The first hairpin or 3'-end dimer ends the walk with its word, without showing
    // its own pictogram. Two dimers and then a hairpin give " Dimer Dimer  Hairpin".
    for (int r = 1; r <= count; ++r) {
        const uint8_t category = records[r].Category;
        if (category == oligo::kEndToEnd) return words + "  Hairpin";
        if (category == oligo::kEnd3Dimer) return words + " 3'-end dimer";
        words += " Dimer";
        ShowPictogram(records[r], out);
    }
    return words;
}

// The least lengths that get quality, Tm, Tm10 and the self test: oligo 1 from 5 bases,
// oligo 2 from 7.
constexpr size_t kOligo1FiguresLength = 5;
constexpr size_t kOligo2FiguresLength = 7;

OligoFigures Analyse(std::string_view field, size_t figuresLength, const TwoOligoParameters& p,
                     const oligo::ReactionConditions& conditions, oligo::DimerList& records,
                     TwoOligoOutputs& out) {
    OligoFigures f;
    f.text = CleanOligo(field);
    const size_t length = f.text.size();
    // A field with no nucleotide letters leaves every figure at zero and the summary empty, which
    // clears its label.
    if (length == 0) return f;
    const auto weight = report::RoundHalfEven(seq::OligoMW(f.text));
    const float cg = oligo::BaseComposition(f.text).CGPercent;
    int32_t quality = 0;
    // Below the least length, Tm, Tm10 and quality stay 0, and the tests against 5 and 0 below
    // keep them out of the summary: a 6-base oligo 2 shows only its length, CG% and MW.
    if (length >= figuresLength) {
        quality = oligo::PrimerQuality(f.text);
        f.tm10 = oligo::Tm10(f.text, conditions);
        f.tm = oligo::MeltingTemperature(f.text, conditions);
    }
    f.summary = std::to_string(length) + "nt ";
    if (f.tm > 5) f.summary += " Tm=" + FormatNumber(f.tm, "###.0");
    if (f.tm10 > 5) f.summary += " Tm10=" + FormatNumber(f.tm10, "##.0");
    if (cg > 0) f.summary += " CG%=" + FormatNumber(cg, "##.0");
    if (weight > 0) f.summary += " MW=" + std::to_string(weight);
    if (quality > 0) f.summary += " Quality=" + FormatNumber(static_cast<float>(quality), "###.0");
    if (length >= figuresLength) f.summary += SelfTest(f.text, p, records, out);
    return f;
}

std::string AnnealingText(float low, float high) {
    return "Optimal PCR Annealing Ta=" + FormatNumber(low, "###.0") + "..." +
           FormatNumber(high, "###.0");
}

}  // namespace

TwoOligoOutputs CheckTwoOligos(std::string_view oligo1, std::string_view oligo2,
                               const TwoOligoParameters& parameters,
                               const oligo::ReactionConditions& conditions) {
    TwoOligoOutputs out;
    oligo::DimerList records;
    const OligoFigures one =
        Analyse(oligo1, kOligo1FiguresLength, parameters, conditions, records, out);
    const OligoFigures two =
        Analyse(oligo2, kOligo2FiguresLength, parameters, conditions, records, out);
    out.T1 = one.summary;
    out.T2 = two.summary;

    // The threshold here is 7 for both oligos, so an oligo 1 of 5 or 6 bases gets a Tm and a self
    // test but takes no part in the cross test or the annealing range.
    const bool longOne = one.text.size() >= 7;
    const bool longTwo = two.text.size() >= 7;
    if (longOne && longTwo) {
        const int count =
            oligo::DimerSearch(one.text, two.text, static_cast<float>(parameters.OligosSimilar),
                               parameters.Oligos3End, parameters.OligosInternal, records, true);
        if (count > 0) ShowPictogram(records[0], out);
    }
    // When only oligo 2 qualifies, a Tm of 60 gives 58.0...63.0. When neither qualifies, Ta1 stays
    // empty and its label is cleared.
    if (longOne) {
        const auto range = oligo::AnnealingRange(longTwo ? std::min(one.tm, two.tm) : one.tm);
        out.Ta1 = AnnealingText(range.lower, range.upper);
    } else if (longTwo) {
        // Only oligo 2 has a Tm: the range sits two degrees lower.
        out.Ta1 = AnnealingText(static_cast<float>(0.3 * two.tm + 40),
                                static_cast<float>(0.3 * two.tm + 45));
    }
    return out;
}

}  // namespace amplora::tools
