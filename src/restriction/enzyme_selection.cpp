/*
 * Turns the Restriction panel's values into the enzyme list of one run. A usable typed site wins
 * outright; otherwise each table row is kept when it is named in chosenEnzymes or passes the check
 * boxes. The table is walked in order, so the result keeps table order. TypedSite refuses a text
 * through TypedSiteProblem, the same check the header offers for a typed text.
 */
#include "restriction/enzyme_selection.hpp"

#include <string_view>
#include <vector>

#include "restriction/enzyme_names.hpp"
#include "restriction/enzyme_table.hpp"
#include "restriction/site_expansion.hpp"
#include "seq/alphabet.hpp"

namespace amplora::restriction {
namespace {

// The typed text lower-cased and reduced to its nucleotide letters (none for one character).
std::string CleanTypedSite(std::string_view input) {
    const std::string_view trimmed = seq::TrimBlanks(input);
    std::string site;
    // A single character after trimming yields no letters, so TypedSiteProblem reports it as too
    // short.
    if (trimmed.size() > 1) seq::CleanSequence(seq::ToLower(trimmed), site);
    return site;
}

// The typed site as a run uses it, or empty with `note` set when it is refused.
std::string TypedSite(std::string_view input, std::string& note) {
    const std::string problem = TypedSiteProblem(input);
    if (!problem.empty()) {
        note = "The typed site " + problem + "; the enzyme boxes apply.";
        return {};
    }
    return CleanTypedSite(input);
}

bool EndTypeTicked(const RestrictionOptions& options, CutEnds ends) {
    switch (ends) {
        case CutEnds::Overhang5:
            return options.Over5Check;
        case CutEnds::Overhang3:
            return options.Over3Check;
        case CutEnds::Blunt:
            return options.BluntCheck;
        case CutEnds::BothSides:
            // BothSides has no box, so only AllEnzymesCheck or a name in chosenEnzymes selects
            // such rows.
            return false;
    }
    return false;
}

bool BoxesSelect(const RestrictionOptions& options, const EnzymeRecord& row) {
    if (options.AllEnzymesCheck) return true;
    // Compares the stored SiteLength class, not the site's letter count.
    if (options.MinCheck && row.SiteLength != options.lengthClass) return false;
    return EndTypeTicked(options, row.EndType);
}

SelectedEnzyme FromRow(const EnzymeRecord& row) {
    return {std::string(row.Name), std::string(row.Site)};
}

}  // namespace

std::string TypedSiteProblem(std::string_view input) {
    if (seq::TrimBlanks(input).empty()) return {};
    const std::string site = CleanTypedSite(input);
    const auto letters = static_cast<int32_t>(site.size());
    if (letters < kMinTypedSite || letters > kMaxTypedSite) {
        return "needs 2 to 29 nucleotide letters";
    }
    // Example: nine n letters stand for 4^9 = 262,144 sites and are refused; eight stand for
    // exactly 65,536 and pass.
    if (ExpandedCount(site) > kMaxSiteVariants) return "stands for more than 65,536 sites";
    return {};
}

EnzymeSelection SelectEnzymes(const RestrictionOptions& options) {
    EnzymeSelection selection;
    selection.oneCut = options.OneCutCheck;
    selection.circular = options.oCircular;
    std::string typed = TypedSite(options.EnzymeInput, selection.note);
    if (!typed.empty()) {
        selection.enzymes.push_back({"Input", std::move(typed)});
        selection.enzymes.push_back(FromRow(EnzymeTable()[0]));
        return selection;
    }
    selection.nonCutters = options.NotCutCheck;
    const auto table = EnzymeTable();
    // One flag per table row. FindEnzyme returns a pointer into this same array, so the pointer
    // difference is the row's index, and a name given twice sets the same flag.
    std::vector<bool> chosen(table.size(), false);
    for (const std::string& name : options.chosenEnzymes) {
        if (const EnzymeRecord* row = FindEnzyme(name)) {
            chosen[static_cast<size_t>(row - table.data())] = true;
        }
    }
    for (size_t i = 0; i < table.size(); ++i) {
        if (chosen[i] || BoxesSelect(options, table[i])) {
            selection.enzymes.push_back(FromRow(table[i]));
        }
    }
    return selection;
}

}  // namespace amplora::restriction
