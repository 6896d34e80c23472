#include "base/work_files.hpp"

#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <system_error>

namespace amplora::base {
namespace {

bool CanCreateFileIn(const std::filesystem::path& directory) {
    std::string probe = (directory / "amplora-probe-XXXXXX").string();
    const int fd = mkstemp(probe.data());
    if (fd < 0) return false;
    close(fd);
    std::error_code ignored;
    std::filesystem::remove(probe, ignored);
    return true;
}

}  // namespace

WorkFiles WorkFilesIn(const std::filesystem::path& directory) {
    return {directory / "result.txt", directory / "result.png", directory / "Help.txt",
            directory / "resul.xml"};
}

WorkFiles ChooseWorkFiles(const std::vector<std::filesystem::path>& directories) {
    for (const auto& directory : directories) {
        if (CanCreateFileIn(directory)) return WorkFilesIn(directory);
    }
    return WorkFilesIn(directories.empty() ? std::filesystem::path(".") : directories.front());
}

WorkFiles ChooseWorkFiles() {
    std::error_code error;
    std::vector<std::filesystem::path> directories;
    auto current = std::filesystem::current_path(error);
    if (!error) directories.push_back(current);
    auto temp = std::filesystem::temp_directory_path(error);
    if (!error) directories.push_back(temp);
    return ChooseWorkFiles(directories);
}

}  // namespace amplora::base
