#pragma once
#include <memory>
#include <ostream>
#include <streambuf>

namespace amplora::base {

// A stream buffer that passes text on to another one with each control character that could
// steer a terminal written as "?": the bytes below 0x20 other than tab, line feed and carriage
// return, DEL (0x7F) and the C1 controls U+0080..U+009F in UTF-8. A sequence title holding
// "ESC [2J" is then shown, not obeyed. Every other byte passes unchanged.
class TerminalSafeBuffer : public std::streambuf {
  public:
    explicit TerminalSafeBuffer(std::streambuf* target) : target_(target) {}
    ~TerminalSafeBuffer() override;

  protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* data, std::streamsize count) override;
    int sync() override;

  private:
    bool Put(unsigned char byte);

    std::streambuf* target_;
    bool leadPending_ = false;  // a 0xC2 byte waits for the next one
};

// While it lives, `stream` writes through a TerminalSafeBuffer when `fd` is a terminal; its own
// buffer is put back at the end. For the command line's standard output and error: reports and
// messages reaching a file or a pipe stay byte-exact.
class TerminalSafeStream {
  public:
    TerminalSafeStream(std::ostream& stream, int fd);
    ~TerminalSafeStream();
    TerminalSafeStream(const TerminalSafeStream&) = delete;
    TerminalSafeStream& operator=(const TerminalSafeStream&) = delete;

  private:
    std::ostream& stream_;
    std::streambuf* original_ = nullptr;
    std::unique_ptr<TerminalSafeBuffer> safe_;
};

}  // namespace amplora::base
