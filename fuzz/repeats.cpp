// Runs the repeat database reader and the simple-repeat search (every class and the advanced
// windows), with its text, XML and picture, on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "repeats/repeat_database.hpp"
#include "repeats/simple_repeats.hpp"
#include "repeats/simple_repeats_report.hpp"

using namespace amplora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    repeats::DatabaseFromText(bytes).Status();

    repeats::SimpleRepeatOptions options;
    options.OneBase = true;
    base::NullProgress progress;
    const auto result = repeats::SimpleRepeats(bytes, options, progress);
    std::string text;
    report::LinePrinter printer(text);
    repeats::WriteSimpleRepeatsText(printer, result);
    std::ostringstream xml;
    repeats::WriteSimpleRepeatsXml(xml, result);
    repeats::OverviewPicture picture;
    picture.Start(static_cast<int64_t>(bytes.size()));
    repeats::DrawSimpleRepeats(picture, result);
    return 0;
}
