#pragma once
#include <memory>
#include <string_view>

namespace amplora::base {

// The compressions an input file may come in, told by the magic bytes at its start.
enum class Compression { kNone, kGzip, kXz, kBzip2, kZstd };

// Enough bytes of a file's start to tell every compression.
inline constexpr size_t kMagicBytes = 6;

// The compression whose magic bytes `head` starts with; kNone for any other start.
Compression CompressionOf(std::string_view head);

// The compression's usual name: "gzip", "xz", "bzip2", "zstd" (empty for kNone).
std::string_view CompressionName(Compression kind);

// Turns a compressed stream, handed over in blocks, into its text.
class StreamDecoder {
  public:
    virtual ~StreamDecoder() = default;
    // Decodes what it can of [in, inEnd) into [out, outEnd), moving `in` and `out` past what it
    // used and wrote. `last`: no input follows. False when the data are corrupt.
    virtual bool Decode(const char*& in, const char* inEnd, char*& out, char* outEnd,
                        bool last) = 0;
    // True when the input decoded so far ends where a compressed stream ends (a file of several
    // concatenated streams, as bgzip writes, may end after any of them).
    virtual bool Complete() const = 0;
};

// The decoder of `kind`; kNone copies its input unchanged.
std::unique_ptr<StreamDecoder> MakeDecoder(Compression kind);

}  // namespace amplora::base
