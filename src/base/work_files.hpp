#pragma once
#include <filesystem>
#include <vector>

namespace amplora::base {

// The four work files every report writes to: the text report, the picture, the option-tag
// help text and the XML report, all in one directory.
struct WorkFiles {
    std::filesystem::path text;     // "result.txt"
    std::filesystem::path picture;  // "result.png"
    std::filesystem::path help;     // "Help.txt"
    std::filesystem::path xml;      // "resul.xml"
};

// The work files in `directory`.
WorkFiles WorkFilesIn(const std::filesystem::path& directory);

// The work files in the first of `directories` where a file can be created (tested with a
// probe file of a unique name that is deleted again, so existing work files are left alone).
// When none is writable, the files of the first directory.
WorkFiles ChooseWorkFiles(const std::vector<std::filesystem::path>& directories);

// The work files in the current directory, else in the platform's temporary directory.
WorkFiles ChooseWorkFiles();

}  // namespace amplora::base
