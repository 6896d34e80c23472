/*
 * Collects, once per run, each dataset entry's stripped name, its lower-case form and a pointer to
 * its DNA; For joins the DNA of the entries not named in a title. Both the pointers and `tagSeq_`
 * refer into `settings`, which must outlive the object.
 */
#include "design/candidate_scan_others.hpp"

#include "seq/alphabet.hpp"

namespace amplora::design {

RepetitionTargets::RepetitionTargets(const settings::Settings& settings)
    : byName_(settings.Synchron == 1 && settings.dataSet.Count() > 0), tagSeq_(settings.TagSeq) {
    if (!byName_) return;
    for (const auto& record : settings.dataSet) {
        std::string name = seq::StripControlChars(seq::TitleToName(record.Title));
        std::string lower = seq::ToLower(name);
        entries_.push_back({std::move(name), std::move(lower), &record.Dna});
    }
}

std::string RepetitionTargets::For(std::string_view title, settings::Side side) const {
    if (!byName_) return tagSeq_;
    const bool left = side == settings::Side::Left;
    std::string stripped = seq::StripControlChars(title);
    if (left) stripped = seq::ToLower(stripped);
    // The two sides join entries with different separators.
    const std::string_view separator = left ? "-" : "<=  ";
    std::string others;
    for (const auto& entry : entries_) {
        const std::string& name = left ? entry.lowerName : entry.name;
        // An entry whose name is empty occurs in every title, so it is never included.
        if (stripped.find(name) != std::string::npos) continue;
        others += *entry.dna;
        others += separator;
    }
    return others;
}

}  // namespace amplora::design
