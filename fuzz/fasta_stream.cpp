// The FASTA stream reader on arbitrary bytes handed over in parts (the first byte sets their
// length): when it takes the text, its table must be the one ReadSequences reads from the
// text the file would put into the sequence box, up to the line ends kept inside a record's
// letters (reading drops them later).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/line_ends.hpp"
#include "seq/fasta_stream.hpp"
#include "seq/read_sequences.hpp"

using namespace amplora;

namespace {

std::string WithoutLineEnds(std::string text) {
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t step = 1 + data[0] % 32;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    seq::SequenceTable streamed(8);
    seq::FastaStreamReader reader(streamed);
    bool taken = true;
    for (size_t at = 0; taken && at < text.size(); at += step) {
        taken = reader.Add(text.substr(at, std::min(step, text.size() - at)));
    }
    if (!taken || !reader.Finish()) return 0;
    seq::SequenceTable whole(8);
    int32_t format = 0;
    seq::ReadSequences(base::ToCrLf(text), whole, format);
    if (streamed.Count() != whole.Count() || streamed.LeftOut() != whole.LeftOut()) std::abort();
    for (int32_t i = 1; i <= whole.Count(); ++i) {
        if (streamed[i].Title != whole[i].Title ||
            WithoutLineEnds(streamed[i].Dna) != WithoutLineEnds(whole[i].Dna)) {
            std::abort();
        }
    }
    return 0;
}
