#include "restriction/enzyme_selection.hpp"

#include <string_view>

#include "restriction/enzyme_table.hpp"
#include "restriction/site_expansion.hpp"
#include "seq/alphabet.hpp"

namespace amplora::restriction {
namespace {

// The typed site as a run uses it, or empty with `note` set when it is refused.
std::string TypedSite(std::string_view input, std::string& note) {
    const std::string_view trimmed = seq::TrimBlanks(input);
    if (trimmed.empty()) return {};
    std::string site;
    if (trimmed.size() > 1) seq::CleanSequence(seq::ToLower(trimmed), site);
    const auto letters = static_cast<int32_t>(site.size());
    if (letters < kMinTypedSite || letters > kMaxTypedSite) {
        note = "The typed site needs 2 to 29 nucleotide letters; the enzyme boxes apply.";
        return {};
    }
    if (ExpandedCount(site) > kMaxSiteVariants) {
        note = "The typed site stands for more than 65,536 sites; the enzyme boxes apply.";
        return {};
    }
    return site;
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
            return false;
    }
    return false;
}

bool BoxesSelect(const RestrictionOptions& options, const EnzymeRecord& row) {
    if (options.AllEnzymesCheck) return true;
    if (options.MinCheck && row.SiteLength != options.lengthClass) return false;
    return EndTypeTicked(options, row.EndType);
}

SelectedEnzyme FromRow(const EnzymeRecord& row) {
    return {std::string(row.Name), std::string(row.Site)};
}

}  // namespace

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
    for (const EnzymeRecord& row : EnzymeTable()) {
        if (BoxesSelect(options, row)) selection.enzymes.push_back(FromRow(row));
    }
    return selection;
}

}  // namespace amplora::restriction
