// The option tags of a title on arbitrary bytes: the first byte chooses the window's mode, the
// text up to the first NUL is the title (without line breaks), the rest the sequence. Runs
// every reader of tags: both sides' design with the default settings, the product size range,
// the report tags, the beacon region and the fragment positions.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/option_tags.hpp"
#include "settings/settings.hpp"
#include "settings/side_settings.hpp"
#include "tools/beacon_design.hpp"
#include "tools/fragment_extract.hpp"

using namespace amplora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool inversePcr = data[0] & 1;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t split = rest.find('\0');
    std::string text(rest.substr(0, split));
    const std::string dna(split == std::string_view::npos ? "" : rest.substr(split + 1));
    for (char& c : text) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    const std::string title = ">" + text + " \r\n";

    const settings::Settings defaults = settings::DataLoad();
    for (settings::Side side : {settings::Side::Left, settings::Side::Right}) {
        settings::MakeSideDesign(defaults, 1, title, dna, side, inversePcr);
    }
    settings::ReadProductSizeRange(title);
    settings::ReadReportTags(defaults, title);
    settings::TitleWithTags(title, settings::OptionString(title));
    tools::BeaconRegion(title, static_cast<int32_t>(dna.size()));
    tools::FragmentPositions(title);
    return 0;
}
