/*
 * Filters bytes on their way to a terminal, turning terminal control codes into question marks.
 * The filter is swapped into a stream only while its descriptor is a terminal. A 0xC2 byte is held
 * back until the next byte shows whether the two form a C1 control.
 */
#include "base/terminal_text.hpp"

#include <unistd.h>

namespace amplora::base {
namespace {

constexpr unsigned char kC1Lead = 0xC2;  // UTF-8 lead byte of U+0080..U+00BF

bool IsControl(unsigned char byte) {
    return (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7F;
}

}  // namespace

TerminalSafeBuffer::~TerminalSafeBuffer() {
    // A 0xC2 still held at the end is passed on, since no C1 byte followed it.
    if (leadPending_) target_->sputc(static_cast<char>(kC1Lead));
}

bool TerminalSafeBuffer::Put(unsigned char byte) {
    auto put = [this](unsigned char out) {
        return !traits_type::eq_int_type(target_->sputc(static_cast<char>(out)),
                                         traits_type::eof());
    };
    if (leadPending_) {
        leadPending_ = false;
        // The held lead and a following byte 0x80..0x9F together become a single '?'. Otherwise
        // the held lead is written first.
        if (byte >= 0x80 && byte <= 0x9F) return put('?');
        if (!put(kC1Lead)) return false;
    }
    if (byte == kC1Lead) {
        leadPending_ = true;
        return true;
    }
    return put(IsControl(byte) ? '?' : byte);
}

TerminalSafeBuffer::int_type TerminalSafeBuffer::overflow(int_type ch) {
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    return Put(static_cast<unsigned char>(traits_type::to_char_type(ch))) ? ch : traits_type::eof();
}

std::streamsize TerminalSafeBuffer::xsputn(const char* data, std::streamsize count) {
    for (std::streamsize i = 0; i < count; ++i) {
        // Returns how many bytes were taken, so the stream sees a short write at the first
        // failure.
        if (!Put(static_cast<unsigned char>(data[i]))) return i;
    }
    return count;
}

int TerminalSafeBuffer::sync() {
    return target_->pubsync();
}

TerminalSafeStream::TerminalSafeStream(std::ostream& stream, int fd) : stream_(stream) {
    if (::isatty(fd) == 0) return;
    original_ = stream.rdbuf();
    safe_ = std::make_unique<TerminalSafeBuffer>(original_);
    stream.rdbuf(safe_.get());
}

TerminalSafeStream::~TerminalSafeStream() {
    if (!safe_) return;
    stream_.flush();
    stream_.rdbuf(original_);
}

}  // namespace amplora::base
