/*
 * Implements DecodedInput as an istream whose streambuf reads the source in 64 KiB blocks, tells
 * the compression from the first bytes, and decodes into a 256 KiB get area. underflow moves
 * between decoding, refilling and checking for the end, and throws std::runtime_error on any
 * problem. The istream turns such an exception into badbit, and Head catches it itself. Once
 * problem_ is set, every later underflow throws it again.
 */
#include "base/decoded_input.hpp"

#include <stdexcept>
#include <streambuf>

namespace amplora::base {

// Decodes the source a block at a time into its get area.
class DecodedInput::Buffer : public std::streambuf {
  public:
    explicit Buffer(std::istream& source) : source_(source) {}

    const std::string& Problem() const { return problem_; }
    Compression Kind() const { return kind_; }

    std::string_view Ready() {
        // Calls underflow directly, so a look at the head starts decoding without advancing the
        // get pointer.
        if (gptr() == egptr()) underflow();
        return {gptr(), static_cast<size_t>(egptr() - gptr())};
    }

  protected:
    int_type underflow() override {
        if (!problem_.empty()) throw std::runtime_error(problem_);
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        if (!decoder_) Start();
        char* const begin = out_.data();
        char* out = begin;
        for (;;) {
            const char* const before = in_;
            // Decode advances in_ and out; false means the data cannot be decoded.
            if (!decoder_->Decode(in_, inEnd_, out, begin + out_.size(), ended_)) {
                Fail("data are corrupt");
            }
            // Any output is handed on at once, even far less than a full block.
            if (out != begin) {
                setg(begin, begin, out);
                return traits_type::to_int_type(*begin);
            }
            if (in_ != inEnd_) {
                // Input remained but none of it was taken and nothing was produced; without this
                // check the loop would never end.
                if (in_ == before) Fail("data are corrupt");
                continue;
            }
            // All input is used and the source has ended: Complete says whether the stream reached
            // its proper end, else the data were cut short.
            if (ended_) {
                if (!decoder_->Complete()) Fail("data end too early");
                return traits_type::eof();
            }
            Fill(0);
        }
    }

  private:
    static constexpr size_t kInBlock = size_t{1} << 16;
    static constexpr size_t kOutBlock = size_t{1} << 18;

    // Reads the next block of the source behind the `kept` bytes at the block's start.
    void Fill(size_t kept) {
        // The `kept` bytes already sit at the start of inBlock_, because in_ always points there
        // after a Fill.
        source_.read(inBlock_.data() + kept, static_cast<std::streamsize>(kInBlock - kept));
        if (source_.bad()) {
            problem_ = "read error";
            throw std::runtime_error(problem_);
        }
        const auto count = static_cast<size_t>(source_.gcount());
        in_ = inBlock_.data();
        inEnd_ = in_ + kept + count;
        // istream::read stops short only at the end of the source or on failure, so a short read
        // marks the end.
        ended_ = count == 0 || !source_;
    }

    // Reads enough of the source to tell its compression.
    void Start() {
        inBlock_.resize(kInBlock);
        out_.resize(kOutBlock);
        Fill(0);
        // A source shorter than kMagicBytes ends this loop through ended_ and is judged on what it
        // has.
        while (!ended_ && static_cast<size_t>(inEnd_ - in_) < kMagicBytes) {
            Fill(static_cast<size_t>(inEnd_ - in_));
        }
        kind_ = CompressionOf(std::string_view(in_, static_cast<size_t>(inEnd_ - in_)));
        decoder_ = MakeDecoder(kind_);
    }

    [[noreturn]] void Fail(std::string_view what) {
        // For example "the gzip data are corrupt".
        problem_ = "the " + std::string(CompressionName(kind_)) + " " + std::string(what);
        throw std::runtime_error(problem_);
    }

    std::istream& source_;
    std::string inBlock_;
    std::string out_;
    const char* in_ = nullptr;
    const char* inEnd_ = nullptr;
    bool ended_ = false;  // the source has nothing more
    Compression kind_ = Compression::kNone;
    std::unique_ptr<StreamDecoder> decoder_;
    std::string problem_;
};

DecodedInput::DecodedInput(std::unique_ptr<std::istream> source)
    : std::istream(nullptr), owned_(std::move(source)), buffer_(std::make_unique<Buffer>(*owned_)) {
    rdbuf(buffer_.get());
}

DecodedInput::DecodedInput(std::istream& source)
    : std::istream(nullptr), buffer_(std::make_unique<Buffer>(source)) {
    rdbuf(buffer_.get());
}

DecodedInput::~DecodedInput() = default;

const std::string& DecodedInput::Problem() const {
    return buffer_->Problem();
}

Compression DecodedInput::Kind() const {
    return buffer_->Kind();
}

std::string_view DecodedInput::Head() {
    try {
        return buffer_->Ready();
    } catch (const std::exception&) {
        // A failure shows as badbit and an empty view; Problem() holds the message.
        setstate(std::ios::badbit);
        return {};
    }
}

}  // namespace amplora::base
