// The settings-file reader on arbitrary bytes: it must never crash, and whatever it reads
// must survive OK's rules, the file writer and a second read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "settings/settings_file.hpp"
#include "settings/settings_model.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace amplora::settings;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Settings settings = DataLoad();
    ReadSettingsText(text, settings);
    ApplyAsOk(settings);
    Settings again = DataLoad();
    ReadSettingsText(SaveOptionsText(settings), again);
    return 0;
}
