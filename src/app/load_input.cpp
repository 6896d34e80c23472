#include "app/load_input.hpp"

#include <filesystem>
#include <sstream>

#include "app/read_bytes.hpp"
#include "app/rtf_text.hpp"

namespace amplora::app {
namespace {

// Enough of a file's start to tell RTF: "{\rtf" after blanks and line breaks.
constexpr std::streamsize kHeadBytes = 256;

bool StartsAsRtf(std::istream& file) {
    std::string head(static_cast<size_t>(kHeadBytes), '\0');
    file.read(head.data(), kHeadBytes);
    head.resize(static_cast<size_t>(file.gcount()));
    file.clear();
    file.seekg(0);
    return LooksLikeRtf(head);
}

}  // namespace

std::unique_ptr<std::istream> OpenLoadInput(const std::string& path, std::string& error) {
    std::unique_ptr<std::istream> file = OpenInputStream(path, error);
    if (!file) return nullptr;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec) || !StartsAsRtf(*file)) return file;
    std::string bytes;
    if (!ReadAllBytes(*file, bytes)) {
        error = "cannot read " + path + ": read error";
        return nullptr;
    }
    return std::make_unique<std::istringstream>(RtfToText(bytes));
}

}  // namespace amplora::app
