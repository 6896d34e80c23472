#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "seq/read_sequences.hpp"

namespace amplora::seq {

// The format detection of a text that may arrive in parts: the keyword tests run over the
// text read lower-cased, in blocks that overlap by the longest keyword less one character, so
// no occurrence is split, whether between blocks or between parts.
class FormatDetector {
  public:
    // The next part of the text.
    void Add(std::string_view part);
    // The format of the text added so far: later tests of the list (FASTA, GenBank, MEGA,
    // BLAST, MSF) override earlier ones; plain text when none matches.
    int32_t Format() const;

  private:
    // One test: `first` occurs, and `second` (when given) occurs after its first occurrence.
    struct KeywordTest {
        std::string_view first;
        std::string_view second;
        int32_t format;
        size_t firstAt = std::string_view::npos;
        bool met = false;
    };

    // Runs the open tests over `lower`, the lower-cased text from position `at` on.
    void Test(std::string_view lower, size_t at);

    std::array<KeywordTest, 5> tests_ = {{
        {">", "", kFasta},
        {"accession", "//", kGenBank},
        {"#mega", "", kMega},
        {"query", "sbjct", kBlast},
        {"msf", "//", kMsf},
    }};
    std::string lower_;  // the block being tested, lower-cased, after the tail of the last one
    size_t added_ = 0;   // characters added so far
    bool allMet_ = false;
};

}  // namespace amplora::seq
