// Typed-site text and sequence bytes through ExpandSite, the enzyme selection and the
// restriction map: no crash, no hang, memory bounded by the refusal of sites that stand for
// too many. The first byte picks the panel boxes, the text up to the first line break is the
// typed site, the rest is the sequence.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/progress.hpp"
#include "restriction/enzyme_selection.hpp"
#include "restriction/restriction_map.hpp"
#include "restriction/site_expansion.hpp"
#include "seq/sequence_table.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace amplora;
    if (size == 0) return 0;
    const uint8_t boxes = data[0];
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const size_t lineEnd = text.find('\n');
    const std::string_view typed = text.substr(0, lineEnd);
    const std::string_view sequence =
        lineEnd == std::string_view::npos ? std::string_view() : text.substr(lineEnd + 1);

    std::vector<std::string> variants;
    restriction::ExpandSite(typed, variants);

    // The table boxes in one input of four (selecting many rows makes a run slow), the
    // switches always.
    restriction::RestrictionOptions options;
    options.EnzymeInput = std::string(typed);
    options.NotCutCheck = boxes & 1;
    options.OneCutCheck = boxes & 2;
    options.oCircular = boxes & 4;
    if ((boxes & 0x18) == 0x18) {
        options.MinCheck = boxes & 0x20;
        options.lengthClass = 4 + (boxes >> 5) % 5;
        options.Over5Check = boxes & 0x40;
        options.Over3Check = boxes & 0x80;
        options.BluntCheck = boxes & 0x20;
        options.AllEnzymesCheck = (boxes & 0xe0) == 0xe0;
    }
    seq::SequenceTable table;
    table.Append({">fuzz \r\n", std::string(sequence), ""});
    base::NullProgress progress;
    size_t written = 0;
    restriction::RestrictionMap(
        table, restriction::SelectEnzymes(options), false,
        [&written](std::string_view part) { written += part.size(); }, progress);
    return 0;
}
