#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings.hpp"

namespace amplora::design {

// The text a side's repetition test searches (`Others`). When "Synchronizing with Dataset by
// Sequence Names" is on and a dataset is loaded, it is the DNA of every dataset entry whose
// name does not occur in the sequence's title (names and title without control characters
// and blanks; the left side ignores case); otherwise the whole dataset text (`TagSeq`).
class RepetitionTargets {
  public:
    explicit RepetitionTargets(const settings::Settings& settings);

    // `Others` for a sequence with this stored title, on the left or the right side.
    std::string For(std::string_view title, settings::Side side) const;

  private:
    struct Entry {
        std::string name;       // stripped
        std::string lowerName;  // stripped, lower case
        const std::string* dna;
    };
    bool byName_ = false;
    const std::string& tagSeq_;
    std::vector<Entry> entries_;
};

}  // namespace amplora::design
