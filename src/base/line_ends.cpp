#include "base/line_ends.hpp"

#include <string.h>

#include <ostream>

namespace amplora::base {
namespace {

// Line-end characters of a text: the CR LF pairs among them and the lone LFs and CRs, which
// each take one byte more as CR LF.
struct LineEndCounts {
    size_t lf = 0;
    size_t cr = 0;
    size_t crlf = 0;

    size_t Lone() const { return lf + cr - 2 * crlf; }
};

LineEndCounts CountLineEnds(std::string_view text) {
    LineEndCounts n;
    for (char c : text) {
        n.lf += c == '\n';
        n.cr += c == '\r';
    }
    if (n.cr == 0) return n;
    const char* end = text.data() + text.size();
    for (const char* at = text.data(); at < end; ++at) {
        at = static_cast<const char*>(memchr(at, '\r', static_cast<size_t>(end - at)));
        if (at == nullptr) break;
        if (at + 1 < end && at[1] == '\n') ++n.crlf;
    }
    return n;
}

// The position just past the last line-end character in text[0, end), or 0.
size_t AfterPreviousLineEnd(const char* text, size_t end, bool hasCr) {
    if (!hasCr) {
        const void* at = memrchr(text, '\n', end);
        return at == nullptr ? 0 : static_cast<size_t>(static_cast<const char*>(at) - text) + 1;
    }
    while (end > 0 && text[end - 1] != '\n' && text[end - 1] != '\r') --end;
    return end;
}

// Rewrites the line ends of `text` as CR LF from the back, within its grown size.
void ExpandToCrLf(std::string& text, const LineEndCounts& counts) {
    size_t read = text.size();
    size_t write = read + counts.Lone();
    text.resize(write);
    char* p = text.data();
    while (write > read) {
        size_t start = AfterPreviousLineEnd(p, read, counts.cr > 0);
        size_t length = read - start;
        write -= length;
        memmove(p + write, p + start, length);
        read = start;
        if (read == 0) break;
        // The line end before the piece: CR LF, lone LF or lone CR all become CR LF.
        if (p[--read] == '\n' && read > 0 && p[read - 1] == '\r') --read;
        p[--write] = '\n';
        p[--write] = '\r';
    }
}

// Rewrites the line ends of `text` as LF, front to back (the text only shrinks).
void CompactToLf(std::string& text) {
    char* p = text.data();
    size_t size = text.size();
    const void* first = memchr(p, '\r', size);
    if (first == nullptr) return;
    size_t read = static_cast<size_t>(static_cast<const char*>(first) - p);
    size_t write = read;
    while (read < size) {
        // p[read] is a CR.
        p[write++] = '\n';
        ++read;
        if (read < size && p[read] == '\n') ++read;
        const void* next = memchr(p + read, '\r', size - read);
        size_t end =
            next == nullptr ? size : static_cast<size_t>(static_cast<const char*>(next) - p);
        memmove(p + write, p + read, end - read);
        write += end - read;
        read = end;
    }
    text.resize(write);
}

// The length of the line end starting at text[at] (a CR or an LF).
size_t LineEndLength(std::string_view text, size_t at) {
    return text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
}

}  // namespace

std::string ToCrLf(std::string_view text) {
    LineEndCounts counts = CountLineEnds(text);
    std::string out;
    out.reserve(text.size() + counts.Lone());
    out.assign(text);
    ExpandToCrLf(out, counts);
    return out;
}

void MakeCrLf(std::string& text) {
    LineEndCounts counts = CountLineEnds(text);
    if (counts.Lone() == 0) return;
    ExpandToCrLf(text, counts);
}

std::string ToOutputLineEnds(std::string_view text, bool crlf) {
    if (crlf) return ToCrLf(text);
    std::string out(text);
    CompactToLf(out);
    return out;
}

void WriteOutputLineEnds(std::ostream& out, std::string_view text, bool crlf) {
    std::string_view lineEnd = crlf ? "\r\n" : "\n";
    // The next character that needs rewriting: any line end for CR LF, a CR for LF.
    auto next = [&](size_t from) {
        return crlf ? text.find_first_of("\r\n", from) : text.find('\r', from);
    };
    size_t start = 0;
    for (size_t at = next(0); at != std::string_view::npos; at = next(start)) {
        out.write(text.data() + start, static_cast<std::streamsize>(at - start));
        out.write(lineEnd.data(), static_cast<std::streamsize>(lineEnd.size()));
        start = at + LineEndLength(text, at);
    }
    out.write(text.data() + start, static_cast<std::streamsize>(text.size() - start));
}

}  // namespace amplora::base
