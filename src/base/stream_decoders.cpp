/*
 * Detects a file's compression from its leading magic bytes and puts zlib, liblzma, libbz2 and
 * libzstd behind one incremental Decode call. The caller feeds blocks, and each decoder moves the
 * in and out pointers past what its library consumed and produced. Decode returns true when it
 * only waits for more input or more output room. It returns false once the library reports an
 * error. The ended_ flag lets Complete tell, at the end of input, whether the data stopped at a
 * stream boundary. Plain input passes through a byte copy.
 */
#include "base/stream_decoders.hpp"

#include <bzlib.h>
#include <lzma.h>
#include <zlib.h>
#include <zstd.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace amplora::base {
namespace {

// The most a library that counts in `unsigned int` takes at once.
size_t Capped(const char* begin, const char* end) {
    // zlib and libbz2 count in unsigned int, so a larger span is fed over several loop turns of at
    // most UINT_MAX bytes each.
    return std::min<size_t>(static_cast<size_t>(end - begin), UINT_MAX);
}

class CopyDecoder : public StreamDecoder {
  public:
    bool Decode(const char*& in, const char* inEnd, char*& out, char* outEnd, bool) override {
        // Copies as much as both spans allow. With 10 input bytes and 4 bytes of room, 4 are
        // copied and 6 wait for the next call.
        const size_t count = std::min(inEnd - in, outEnd - out);
        std::memcpy(out, in, count);
        in += count;
        out += count;
        return true;
    }
    bool Complete() const override { return true; }
};

// gzip through zlib; after the end of one member the next one starts (bgzip, `cat a.gz b.gz`).
class GzipDecoder : public StreamDecoder {
  public:
    // 15 selects the largest window, and adding 32 lets zlib detect a gzip or zlib header by
    // itself.
    GzipDecoder() { ok_ = inflateInit2(&z_, 15 + 32) == Z_OK; }
    ~GzipDecoder() override { inflateEnd(&z_); }

    bool Decode(const char*& in, const char* inEnd, char*& out, char* outEnd, bool) override {
        while (ok_ && out < outEnd) {
            // After a member ends, only further input starts a new one. inflateReset keeps the
            // settings and reads the next header.
            if (ended_) {
                if (in == inEnd) return true;
                ok_ = inflateReset(&z_) == Z_OK;
                ended_ = false;
                continue;
            }
            z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in));
            z_.avail_in = static_cast<uInt>(Capped(in, inEnd));
            z_.next_out = reinterpret_cast<Bytef*>(out);
            z_.avail_out = static_cast<uInt>(Capped(out, outEnd));
            const int result = inflate(&z_, Z_NO_FLUSH);
            // Progress is judged by pointer movement because Z_OK and Z_BUF_ERROR can both come
            // back when nothing more is possible now. Without this check the loop would spin once
            // the input runs dry.
            const bool moved = reinterpret_cast<const char*>(z_.next_in) != in ||
                               reinterpret_cast<char*>(z_.next_out) != out;
            in = reinterpret_cast<const char*>(z_.next_in);
            out = reinterpret_cast<char*>(z_.next_out);
            if (result == Z_STREAM_END) {
                ended_ = true;
            } else if (result == Z_OK || result == Z_BUF_ERROR) {
                if (!moved) return true;
            } else {
                ok_ = false;
            }
        }
        return ok_;
    }
    bool Complete() const override { return ended_; }

  private:
    z_stream z_{};
    bool ok_ = false;
    bool ended_ = false;
};

// xz through liblzma; concatenated streams are read one after the other.
class XzDecoder : public StreamDecoder {
  public:
    // UINT64_MAX lifts the memory limit. LZMA_CONCATENATED makes liblzma read successive streams
    // and report LZMA_STREAM_END only after LZMA_FINISH at the real end.
    XzDecoder() { ok_ = lzma_stream_decoder(&s_, UINT64_MAX, LZMA_CONCATENATED) == LZMA_OK; }
    ~XzDecoder() override { lzma_end(&s_); }

    bool Decode(const char*& in, const char* inEnd, char*& out, char* outEnd, bool last) override {
        while (ok_ && !ended_ && out < outEnd) {
            s_.next_in = reinterpret_cast<const uint8_t*>(in);
            s_.avail_in = static_cast<size_t>(inEnd - in);
            s_.next_out = reinterpret_cast<uint8_t*>(out);
            s_.avail_out = static_cast<size_t>(outEnd - out);
            // LZMA_FINISH is passed only when last is set, so the decoder can tell a finished file
            // from a pause between blocks.
            const lzma_ret result = lzma_code(&s_, last ? LZMA_FINISH : LZMA_RUN);
            const bool moved = reinterpret_cast<const char*>(s_.next_in) != in ||
                               reinterpret_cast<char*>(s_.next_out) != out;
            in = reinterpret_cast<const char*>(s_.next_in);
            out = reinterpret_cast<char*>(s_.next_out);
            if (result == LZMA_STREAM_END) {
                ended_ = true;
            } else if (result == LZMA_OK || result == LZMA_BUF_ERROR) {
                if (!moved) return true;
            } else {
                ok_ = false;
            }
        }
        return ok_;
    }
    bool Complete() const override { return ended_; }

  private:
    lzma_stream s_ = LZMA_STREAM_INIT;
    bool ok_ = false;
    bool ended_ = false;
};

// bzip2 through libbz2; after the end of one stream the next one starts (pbzip2).
class Bzip2Decoder : public StreamDecoder {
  public:
    Bzip2Decoder() { ok_ = BZ2_bzDecompressInit(&b_, 0, 0) == BZ_OK; }
    ~Bzip2Decoder() override { BZ2_bzDecompressEnd(&b_); }

    bool Decode(const char*& in, const char* inEnd, char*& out, char* outEnd, bool) override {
        while (ok_ && out < outEnd) {
            if (ended_) {
                if (in == inEnd) return true;
                // libbz2 has no reset call, so the finished stream's state is ended and a fresh
                // one is initialized for the next concatenated stream.
                BZ2_bzDecompressEnd(&b_);
                b_ = bz_stream{};
                ok_ = BZ2_bzDecompressInit(&b_, 0, 0) == BZ_OK;
                ended_ = false;
                continue;
            }
            b_.next_in = const_cast<char*>(in);
            b_.avail_in = static_cast<unsigned>(Capped(in, inEnd));
            b_.next_out = out;
            b_.avail_out = static_cast<unsigned>(Capped(out, outEnd));
            const int result = BZ2_bzDecompress(&b_);
            const bool moved = b_.next_in != in || b_.next_out != out;
            in = b_.next_in;
            out = b_.next_out;
            if (result == BZ_STREAM_END) {
                ended_ = true;
            } else if (result == BZ_OK) {
                if (!moved) return true;
            } else {
                ok_ = false;
            }
        }
        return ok_;
    }
    bool Complete() const override { return ended_; }

  private:
    bz_stream b_{};
    bool ok_ = false;
    bool ended_ = false;
};

// zstd through libzstd, which reads one frame after another by itself.
class ZstdDecoder : public StreamDecoder {
  public:
    ZstdDecoder() : d_(ZSTD_createDStream()) {}
    ~ZstdDecoder() override { ZSTD_freeDStream(d_); }

    bool Decode(const char*& in, const char* inEnd, char*& out, char* outEnd, bool) override {
        if (d_ == nullptr) return false;
        while (out < outEnd) {
            // ZSTD_decompressStream advances input.pos and output.pos. A return of 0 means a frame
            // was fully decoded and flushed, so ended_ holds only while the latest call stopped
            // exactly at a frame end.
            ZSTD_inBuffer input{in, static_cast<size_t>(inEnd - in), 0};
            ZSTD_outBuffer output{out, static_cast<size_t>(outEnd - out), 0};
            const size_t result = ZSTD_decompressStream(d_, &output, &input);
            if (ZSTD_isError(result)) return false;
            in += input.pos;
            out += output.pos;
            // When nothing was consumed or produced, more input is needed, and ended_ keeps its
            // value from the previous turn.
            if (input.pos == 0 && output.pos == 0) return true;
            ended_ = result == 0;
        }
        return true;
    }
    bool Complete() const override { return ended_; }

  private:
    ZSTD_DStream* d_;
    bool ended_ = false;
};

bool StartsWith(std::string_view head, std::string_view magic) {
    return head.substr(0, magic.size()) == magic;
}

}  // namespace

Compression CompressionOf(std::string_view head) {
    using namespace std::string_view_literals;
    if (StartsWith(head, "\x1f\x8b"sv)) return Compression::kGzip;
    // The literal is split so the \xfd escape does not run on into the 7. The sv suffix keeps the
    // trailing NUL as part of the six-byte magic.
    if (StartsWith(head,
                   "\xfd"
                   "7zXZ\0"sv))
        return Compression::kXz;
    // A block-size digit 1..9 must follow BZh, so text that merely starts with those letters stays
    // plain.
    if (StartsWith(head, "BZh"sv) && head.size() > 3 && head[3] >= '1' && head[3] <= '9') {
        return Compression::kBzip2;
    }
    if (StartsWith(head, "\x28\xb5\x2f\xfd"sv)) return Compression::kZstd;
    return Compression::kNone;
}

std::string_view CompressionName(Compression kind) {
    switch (kind) {
        case Compression::kGzip:
            return "gzip";
        case Compression::kXz:
            return "xz";
        case Compression::kBzip2:
            return "bzip2";
        case Compression::kZstd:
            return "zstd";
        default:
            return {};
    }
}

// kNone and any unknown kind get the copying decoder, so every file is read through the same
// interface.
std::unique_ptr<StreamDecoder> MakeDecoder(Compression kind) {
    switch (kind) {
        case Compression::kGzip:
            return std::make_unique<GzipDecoder>();
        case Compression::kXz:
            return std::make_unique<XzDecoder>();
        case Compression::kBzip2:
            return std::make_unique<Bzip2Decoder>();
        case Compression::kZstd:
            return std::make_unique<ZstdDecoder>();
        default:
            return std::make_unique<CopyDecoder>();
    }
}

}  // namespace amplora::base
