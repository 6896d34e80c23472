/*
 * Guesses a text's format as it arrives in parts. Add splits the parts into lines, even across
 * part boundaries. Extend keeps the first kHeadLength lower-cased characters of each line and its
 * last two non-blank characters. EndLine advances each format's progress counter. Format applies a
 * still-open last line to a copy of the progress, so more parts may follow, and picks the format
 * whose structure has been seen in full.
 */
#include "seq/format_detector.hpp"

#include <algorithm>

#include "seq/read_support.hpp"

namespace amplora::seq {
namespace {

// The part of a line kept for its tests: enough for any MSF header line.
constexpr size_t kHeadLength = 256;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

void FormatDetector::Add(std::string_view part) {
    if (!progress_.fasta && part.find('>') != std::string_view::npos) progress_.fasta = true;
    // A line ends at a line feed or a carriage return (CR LF, LF or CR alone).
    size_t nextCr = part.find('\r');
    size_t nextLf = part.find('\n');
    for (size_t start = 0;;) {
        // A search is repeated only once its previous find lies behind start, so each part is
        // scanned about once per character kind.
        if (nextCr < start) nextCr = part.find('\r', start);
        if (nextLf < start) nextLf = part.find('\n', start);
        const size_t end = std::min(nextCr, nextLf);
        if (end == std::string_view::npos) {
            Extend(part.substr(start));
            return;
        }
        Extend(part.substr(start, end - start));
        // After CR LF, the LF ends an empty line. lineOpen_ is false there, so that line has no
        // effect.
        EndLine();
        start = end + 1;
    }
}

void FormatDetector::Extend(std::string_view piece) {
    if (piece.empty()) return;
    if (head_.size() < kHeadLength) {
        size_t from = 0;
        if (head_.empty()) {
            while (from < piece.size() && IsBlank(piece[from])) ++from;
        }
        if (from < piece.size()) {
            reading::AppendLower(head_, piece.substr(from, kHeadLength - head_.size()));
        }
    }
    char found[2];
    int count = 0;
    // Reads from the end for up to two non-blank characters. If a piece has only one, the previous
    // last one moves back, so a ".." split across parts is still seen.
    for (size_t i = piece.size(); i-- > 0 && count < 2;) {
        if (!IsBlank(piece[i])) found[count++] = piece[i];
    }
    if (count == 2) {
        last_ = found[0];
        beforeLast_ = found[1];
    } else if (count == 1) {
        beforeLast_ = last_;
        last_ = found[0];
    }
    lineOpen_ = true;
}

void FormatDetector::EndLine() {
    if (lineOpen_) progress_ = AfterLine(progress_, head_, beforeLast_ == '.' && last_ == '.');
    head_.clear();
    last_ = beforeLast_ = ' ';
    lineOpen_ = false;
}

FormatDetector::Progress FormatDetector::AfterLine(Progress p, std::string_view head, bool dots) {
    // A blank line counts for nothing, not even as the first line.
    if (head.empty()) return p;
    auto startsWith = [&](std::string_view word) { return head.starts_with(word); };
    if (!p.firstLineSeen) {
        p.firstLineSeen = true;
        p.mega = startsWith("#mega");
    }
    const bool slashes = startsWith("//");
    // Each structure moves on when its next line comes.
    if ((p.genBank == 0 && startsWith("locus")) || (p.genBank == 1 && startsWith("origin")) ||
        (p.genBank == 2 && slashes)) {
        ++p.genBank;
    }
    if ((p.embl == 0 && startsWith("id   ")) || (p.embl == 1 && startsWith("sq   ")) ||
        (p.embl == 2 && slashes)) {
        ++p.embl;
    }
    if ((p.blast == 0 && startsWith("query")) || (p.blast == 1 && startsWith("sbjct"))) {
        ++p.blast;
    }
    if ((p.msf == 0 && dots && head.find("msf:") != std::string_view::npos) ||
        (p.msf == 1 && slashes)) {
        ++p.msf;
    }
    return p;
}

int32_t FormatDetector::Format() const {
    Progress p = progress_;
    if (lineOpen_) p = AfterLine(p, head_, beforeLast_ == '.' && last_ == '.');
    int32_t format = kPlainText;
    // Later tests override earlier ones, so MSF wins over BLAST, which wins over MEGA, EMBL,
    // GenBank and FASTA.
    if (p.fasta) format = kFasta;
    if (p.genBank == 3) format = kGenBank;
    if (p.embl == 3) format = kEmbl;
    if (p.mega) format = kMega;
    if (p.blast == 2) format = kBlast;
    if (p.msf == 2) format = kMsf;
    return format;
}

}  // namespace amplora::seq
