#include "base/decoded_input.hpp"

#include <bzlib.h>
#include <gtest/gtest.h>
#include <lzma.h>
#include <zlib.h>
#include <zstd.h>

#include <random>
#include <sstream>
#include <string>

namespace amplora::base {
namespace {

// `text` compressed as one stream of `kind`, by the library's own encoder.
std::string Compress(Compression kind, const std::string& text) {
    std::string out(text.size() + text.size() / 2 + 1024, '\0');
    switch (kind) {
        case Compression::kGzip: {
            z_stream z{};
            deflateInit2(&z, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
            z.avail_in = static_cast<uInt>(text.size());
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = static_cast<uInt>(out.size());
            deflate(&z, Z_FINISH);
            out.resize(z.total_out);
            deflateEnd(&z);
            return out;
        }
        case Compression::kXz: {
            size_t written = 0;
            lzma_easy_buffer_encode(6, LZMA_CHECK_CRC64, nullptr,
                                    reinterpret_cast<const uint8_t*>(text.data()), text.size(),
                                    reinterpret_cast<uint8_t*>(out.data()), &written, out.size());
            out.resize(written);
            return out;
        }
        case Compression::kBzip2: {
            auto written = static_cast<unsigned>(out.size());
            BZ2_bzBuffToBuffCompress(out.data(), &written, const_cast<char*>(text.data()),
                                     static_cast<unsigned>(text.size()), 9, 0, 0);
            out.resize(written);
            return out;
        }
        case Compression::kZstd: {
            // With the checksum the zstd program writes, so damage is always found.
            ZSTD_CCtx* context = ZSTD_createCCtx();
            ZSTD_CCtx_setParameter(context, ZSTD_c_checksumFlag, 1);
            out.resize(ZSTD_compress2(context, out.data(), out.size(), text.data(), text.size()));
            ZSTD_freeCCtx(context);
            return out;
        }
        default:
            return text;
    }
}

// A text of sequence lines, several blocks of the decoder long.
std::string SequenceText() {
    std::mt19937 random(22);
    std::string text;
    while (text.size() < 900'000) {
        text += ">r" + std::to_string(text.size()) + "\n";
        for (int i = 0; i < 70; ++i) text += "acgt"[random() % 4];
        text += '\n';
    }
    return text;
}

struct Result {
    std::string text;
    bool bad = false;
    std::string problem;
};

Result Decode(const std::string& bytes) {
    std::istringstream source(bytes);
    DecodedInput in(source);
    Result r;
    std::ostringstream text;
    text << in.rdbuf();
    r.text = text.str();
    r.bad = in.bad() || !in.Problem().empty();
    r.problem = in.Problem();
    return r;
}

// Each compression, told by its magic bytes, reads back the text, as does a file of two streams
// one after the other (bgzip, pbzip2, `cat a.gz b.gz`); a text that is not compressed comes
// through unchanged. A cut stream ends too early; a damaged one is corrupt.
TEST(DecodedInput, ReadsEachCompressionWholeOrSaysWhatIsWrong) {
    const std::string text = SequenceText();
    for (Compression kind : {Compression::kNone, Compression::kGzip, Compression::kXz,
                             Compression::kBzip2, Compression::kZstd}) {
        const std::string name(CompressionName(kind));
        const std::string bytes = Compress(kind, text);
        EXPECT_EQ(CompressionOf(bytes), kind) << name;
        Result whole = Decode(bytes);
        EXPECT_FALSE(whole.bad) << name << whole.problem;
        EXPECT_TRUE(whole.text == text) << name;
        Result twice = Decode(bytes + Compress(kind, "\n>tail\nacgt\n"));
        EXPECT_FALSE(twice.bad) << name << twice.problem;
        EXPECT_TRUE(twice.text == text + "\n>tail\nacgt\n") << name;
        if (kind == Compression::kNone) continue;
        for (size_t cut : {bytes.size() - 1, bytes.size() / 2, size_t{kMagicBytes + 4}}) {
            Result r = Decode(bytes.substr(0, cut));
            EXPECT_TRUE(r.bad) << name << " cut at " << cut;
            EXPECT_EQ(r.problem, "the " + name + " data end too early") << name << " " << cut;
        }
        std::string damaged = bytes;
        for (size_t i = bytes.size() / 3; i < bytes.size() / 3 + 64; ++i) damaged[i] = '\x55';
        Result r = Decode(damaged);
        EXPECT_TRUE(r.bad) << name;
        EXPECT_EQ(r.problem, "the " + name + " data are corrupt") << name;
    }
}

// Head() shows the start of the text without taking it.
TEST(DecodedInput, HeadLeavesTheTextToBeRead) {
    const std::string text = ">a\nacgt\n";
    std::istringstream source(Compress(Compression::kGzip, text));
    DecodedInput in(source);
    EXPECT_EQ(in.Head(), text);
    EXPECT_EQ(in.Kind(), Compression::kGzip);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, ">a");
}

}  // namespace
}  // namespace amplora::base
