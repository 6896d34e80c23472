#include "seq/format_detector.hpp"

#include <string.h>

#include <algorithm>

#include "seq/read_support.hpp"

namespace amplora::seq {
namespace {

constexpr size_t kBlock = 1 << 16;
constexpr size_t kOverlap = 8;  // the longest keyword ("accession") less one

// The first `keyword` in `text` at or after `from`, or npos. Candidates are found by the
// keyword's first letter that is not a nucleotide code, rare in sequence text, so long
// sequences are passed over quickly.
size_t FindKeyword(std::string_view text, std::string_view keyword, size_t from) {
    const size_t anchor =
        std::min(keyword.find_first_not_of("acgtnurykmswbdhv"), keyword.size() - 1);
    for (size_t at = from + anchor; at < text.size(); ++at) {
        const void* hit = memchr(text.data() + at, keyword[anchor], text.size() - at);
        if (hit == nullptr) break;
        at = static_cast<size_t>(static_cast<const char*>(hit) - text.data());
        if (text.compare(at - anchor, keyword.size(), keyword) == 0) return at - anchor;
    }
    return reading::npos;
}

}  // namespace

void FormatDetector::Add(std::string_view part) {
    for (size_t pos = 0; pos < part.size() && !allMet_; pos += kBlock) {
        const std::string_view block = part.substr(pos, kBlock);
        // The block follows the last characters of the text before it.
        const size_t kept = std::min(lower_.size(), kOverlap);
        lower_.erase(0, lower_.size() - kept);
        reading::AppendLower(lower_, block);
        Test(lower_, added_ - kept);
        added_ += block.size();
    }
}

void FormatDetector::Test(std::string_view lower, size_t at) {
    allMet_ = true;
    for (KeywordTest& test : tests_) {
        if (test.met) continue;
        if (test.firstAt == reading::npos) {
            const size_t found = FindKeyword(lower, test.first, 0);
            if (found == reading::npos) {
                allMet_ = false;
                continue;
            }
            test.firstAt = at + found;
            if (test.second.empty()) {
                test.met = true;
                continue;
            }
        }
        const size_t from = test.firstAt + 1 > at ? test.firstAt + 1 - at : 0;
        test.met = FindKeyword(lower, test.second, from) != reading::npos;
        allMet_ = allMet_ && test.met;
    }
}

int32_t FormatDetector::Format() const {
    int32_t format = kPlainText;
    for (const KeywordTest& test : tests_) {
        if (test.met) format = test.format;
    }
    return format;
}

}  // namespace amplora::seq
