#include "seq/read_sequences.hpp"

#include <string>

#include "seq/alphabet.hpp"
#include "seq/read_support.hpp"

namespace amplora::seq {
namespace {

using reading::npos;

// True when `first` occurs and `second` occurs after its first occurrence.
bool HasInOrder(std::string_view text, std::string_view first, std::string_view second) {
    size_t at = reading::Find(text, first, 0);
    return at != npos && reading::Find(text, second, at + 1) != npos;
}

}  // namespace

int32_t DetectFormat(std::string_view lowerText) {
    int32_t format = kPlainText;
    if (lowerText.find('>') != npos) format = kFasta;
    if (HasInOrder(lowerText, "accession", "//")) format = kGenBank;
    if (reading::Find(lowerText, "#mega", 0) != npos) format = kMega;
    if (HasInOrder(lowerText, "query", "sbjct")) format = kBlast;
    if (HasInOrder(lowerText, "msf", "//")) format = kMsf;
    return format;
}

int32_t ReadSequences(std::string_view text, SequenceTable& table, int32_t& format) {
    const std::string lower = ToLower(text);
    std::string_view t = TrimBlanks(lower);
    format = kPlainText;
    if (t.empty()) return 0;
    format = DetectFormat(t);
    switch (format) {
        case kFasta:
            return ReadFasta(t, table);
        case kGenBank:
            return ReadGenBank(t, table);
        case kMega:
            return ReadMega(t, table);
        case kBlast:
            return ReadBlast(t, table);
        case kMsf:
            return ReadMsf(t, table);
        default:
            table.Clear();
            reading::StoreRecord(table, "> \r\n", t);
            return table.Count();
    }
}

}  // namespace amplora::seq
