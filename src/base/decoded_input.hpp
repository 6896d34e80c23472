#pragma once
#include <istream>
#include <memory>
#include <string>
#include <string_view>

#include "base/stream_decoders.hpp"

namespace amplora::base {

// A stream over what `source` holds, decompressed when it starts with the magic bytes of a
// gzip (bgzip and other files of several members too), xz, bzip2 or zstd stream, and as it is
// otherwise. A truncated or corrupt compressed stream, or a read error of the source, sets
// badbit; Problem() then says what went wrong ("the gzip data end too early").
class DecodedInput : public std::istream {
  public:
    // Reads `source`, which it keeps.
    explicit DecodedInput(std::unique_ptr<std::istream> source);
    // Reads `source`, which must outlive it.
    explicit DecodedInput(std::istream& source);
    ~DecodedInput() override;

    const std::string& Problem() const;
    // The compression of the source (known once anything was read, Head() included).
    Compression Kind() const;
    // The text read ahead and not yet taken: the text's first block when nothing was taken
    // yet. For a look at the start of a text that leaves it to be read.
    std::string_view Head();

  private:
    class Buffer;
    std::unique_ptr<std::istream> owned_;
    std::unique_ptr<Buffer> buffer_;
};

}  // namespace amplora::base
