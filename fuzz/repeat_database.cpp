// The repeat database reader on arbitrary bytes: the text it keeps has no line ends and no
// capitals, and its read count is the number of title lines.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "repeats/repeat_database.hpp"

using namespace amplora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const repeats::RepeatDatabase database = repeats::DatabaseFromText(bytes);
    database.Status();
    const auto bad = [](char c) { return c == '\r' || c == '\n' || (c >= 'A' && c <= 'Z'); };
    if (std::any_of(database.text.begin(), database.text.end(), bad)) std::abort();
    // Title lines: lines (ended by LF, CR LF or CR) holding ">".
    int32_t titles = 0;
    bool titleLine = false;
    for (char c : bytes) {
        if (c == '\r' || c == '\n') {
            titles += titleLine;
            titleLine = false;
        } else if (c == '>') {
            titleLine = true;
        }
    }
    titles += titleLine;
    if (database.reads != titles) std::abort();
    return 0;
}
