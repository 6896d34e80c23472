#include "seq/read_sequences.hpp"

#include <array>
#include <string>
#include <utility>

#include "seq/alphabet.hpp"
#include "seq/read_support.hpp"

namespace amplora::seq {
namespace {

using reading::npos;

// One test of the format detection: `first` occurs, and `second` (when given) occurs after the
// first occurrence of `first`.
struct KeywordTest {
    std::string_view first;
    std::string_view second;
    int32_t format;
    size_t firstAt = npos;
    bool met = false;
};

// Runs the tests over the text read lower-cased, in one pass of blocks that overlap by the
// longest keyword less one character, so no occurrence is split.
template <size_t N>
void RunTests(std::string_view text, std::array<KeywordTest, N>& tests) {
    constexpr size_t kBlock = 1 << 16;
    constexpr size_t kOverlap = 8;
    std::string lower;
    lower.reserve(kBlock + kOverlap);
    for (size_t pos = 0; pos < text.size(); pos += kBlock) {
        lower.clear();
        reading::AppendLower(lower, text.substr(pos, kBlock + kOverlap));
        bool open = false;
        for (KeywordTest& test : tests) {
            if (test.met) continue;
            open = true;
            if (test.firstAt == npos) {
                size_t at = reading::Find(lower, test.first, 0);
                if (at == npos) continue;
                test.firstAt = pos + at;
                if (test.second.empty()) {
                    test.met = true;
                    continue;
                }
            }
            size_t from = test.firstAt + 1 > pos ? test.firstAt + 1 - pos : 0;
            test.met = reading::Find(lower, test.second, from) != npos;
        }
        if (!open) return;
    }
}

}  // namespace

int32_t DetectFormat(std::string_view text) {
    std::array<KeywordTest, 5> tests = {{
        {">", "", kFasta},
        {"accession", "//", kGenBank},
        {"#mega", "", kMega},
        {"query", "sbjct", kBlast},
        {"msf", "//", kMsf},
    }};
    RunTests(text, tests);
    int32_t format = kPlainText;
    for (const KeywordTest& test : tests) {
        if (test.met) format = test.format;
    }
    return format;
}

int32_t ReadSequences(std::string_view text, SequenceTable& table, int32_t& format) {
    // Blanks are no letters: trimming before lower-casing trims the same.
    std::string_view t = TrimBlanks(text);
    format = kPlainText;
    if (t.empty()) return 0;
    format = DetectFormat(t);
    if (format == kFasta) return reading::ReadFastaLowering(t, table);
    if (format == kPlainText) {
        table.Clear();
        std::string dna;
        reading::AppendLower(dna, t);
        reading::StoreOwnedRecord(table, "> \r\n", std::move(dna));
        return table.Count();
    }
    const std::string lower = ToLower(t);
    switch (format) {
        case kGenBank:
            return ReadGenBank(lower, table);
        case kMega:
            return ReadMega(lower, table);
        case kBlast:
            return ReadBlast(lower, table);
        default:
            return ReadMsf(lower, table);
    }
}

}  // namespace amplora::seq
