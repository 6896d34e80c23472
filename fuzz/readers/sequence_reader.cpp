// One sequence reader (AMPLORA_FUZZ_READER, set by the build: ReadFasta, ReadGenBank, ...) on
// arbitrary bytes, lower-cased with CR LF line ends as the dispatcher hands them over, into a
// small table and a large one: it must never crash, return the number of records it stored,
// and store no more than the table holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/line_ends.hpp"
#include "seq/alphabet.hpp"
#include "seq/read_sequences.hpp"

using namespace amplora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = base::ToCrLf(seq::ToLower(bytes));
    for (int32_t capacity : {2, 1000}) {
        seq::SequenceTable table(capacity);
        table.Append({">stale \r\n", "acgt", ""});
        const int32_t stored = seq::AMPLORA_FUZZ_READER(text, table);
        if (stored != table.Count() || table.Count() > capacity) std::abort();
        for (const seq::SequenceRecord& record : table) seq::TitleToName(record.Title);
    }
    return 0;
}
