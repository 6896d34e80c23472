/*
 * Collects one note per scan correction of every designed sequence, each led by that sequence's
 * name.
 */
#include "app/design_notes.hpp"

#include "seq/alphabet.hpp"
#include "settings/settings_model.hpp"

namespace amplora::app {

std::vector<std::string> ScanCorrectionNotes(const design::DesignResult& result) {
    std::vector<std::string> notes;
    for (const design::SequenceDesign& d : result.Sequences) {
        // The name without the tags that may follow it.
        const std::string name = seq::TitleToName(d.Title);
        for (const settings::Correction& correction : d.ScanCorrections) {
            // Only the part before the first space is kept, so "seq1 tagA" gives "seq1: "; a name
            // with no space is kept whole.
            notes.push_back(name.substr(0, name.find(' ')) + ": " +
                            settings::CorrectionNote(correction));
        }
    }
    return notes;
}

}  // namespace amplora::app
