/*
 * Accepts a FASTA text in parts. Each part is checked, fed to the format detector and cut at its
 * ">" characters. Records that lie whole within a part are stored at once, and the record still
 * open is carried in pending_ until a later ">" or Finish closes it.
 */
#include "seq/fasta_stream.hpp"

#include "seq/alphabet.hpp"
#include "seq/read_sequences.hpp"
#include "seq/read_support.hpp"

namespace amplora::seq {
namespace {

bool IsAscii(std::string_view text) {
    unsigned char any = 0;
    for (char c : text) any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

}  // namespace

FastaStreamReader::FastaStreamReader(SequenceTable& table) : table_(table) {
    table_.Clear();
}

bool FastaStreamReader::Check(std::string_view part) {
    if (!IsAscii(part) || part.find('\0') != std::string_view::npos) return false;
    // Catches a "/?" split across two parts, using the last character of the previous part.
    if (last_ == '/' && part.front() == '?') return false;
    if (part.find("/?") != std::string_view::npos) return false;
    if (!started_) {
        const size_t first = part.find_first_not_of(" \t\r\n");
        // A part holding only blanks and line ends passes and leaves started_ unset.
        if (first != std::string_view::npos && part[first] != '>') return false;
    }
    return true;
}

bool FastaStreamReader::Add(std::string_view part) {
    // Once a part is rejected, every later call returns false.
    if (!taken_ || part.empty()) return taken_;
    taken_ = Check(part);
    if (!taken_) return false;
    last_ = part.back();
    detector_.Add(part);
    const size_t first = part.find('>');
    if (first == std::string_view::npos) {
        if (started_) pending_.append(part);
        return true;
    }
    if (started_) {
        // The pending record ends at the part's first ">".
        pending_.append(part.substr(0, first));
        reading::StoreLoweredPieces(pending_, table_, ordinal_);
    }
    const size_t last = part.rfind('>');
    if (last > first) {
        reading::StoreLoweredPieces(part.substr(first, last - first), table_, ordinal_);
    }
    pending_.assign(part.substr(last));
    started_ = true;
    return true;
}

bool FastaStreamReader::Finish() {
    if (!taken_ || detector_.Format() != kFasta) return false;
    // The box text is read with its blanks trimmed.
    const size_t end = pending_.find_last_not_of(' ');
    // An empty or all-blank pending_ gives npos from find_last_not_of, and end + 1 wraps to 0,
    // which yields an empty view.
    reading::StoreLoweredPieces(std::string_view(pending_).substr(0, end + 1), table_, ordinal_);
    pending_.clear();
    return true;
}

}  // namespace amplora::seq
