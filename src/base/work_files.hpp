#pragma once
#include <filesystem>
#include <string>

#include "base/output_file.hpp"

namespace amplora::base {

// The work files reports write to: the text report, the picture, the option-tag help text,
// the XML report and the multiplex report, all in one folder private to the user, made for
// them.
struct WorkFiles {
    std::filesystem::path folder;     // the private work folder; empty when none could be had
    std::filesystem::path text;       // "result.txt"
    std::filesystem::path picture;    // "result.png"
    std::filesystem::path help;       // "Help.txt"
    std::filesystem::path xml;        // "resul.xml"
    std::filesystem::path multiplex;  // "mPCR.txt"
    std::string problem;              // why no work folder could be had, or empty
};

// Where a work folder may be made: the user's runtime folder (`$XDG_RUNTIME_DIR`; empty when
// there is none) and the temporary folder.
struct WorkPlaces {
    std::filesystem::path runtime;
    std::filesystem::path temp;
};

// Why `folder` cannot hold work files, or empty when it can: it must be a folder itself (not
// a symbolic link), owned by the user, and closed to the group and to others.
std::string PrivateFolderProblem(const std::filesystem::path& folder);

// The work files in a private folder: "amplora" in the runtime folder, else "amplora-UID" in
// the temporary folder, each made with mode 0700 when missing, else a new folder
// "amplora-XXXXXX" there. A folder found in place that PrivateFolderProblem refuses (another
// user's, open to others, a link) is passed over, and so is a runtime folder that is not
// private itself. When no folder can be had, the paths are empty and `problem` says why.
WorkFiles ChooseWorkFiles(const WorkPlaces& places);

// ChooseWorkFiles for `$XDG_RUNTIME_DIR` and the platform's temporary folder.
WorkFiles ChooseWorkFiles();

// Readies `file` for a writer when it is one of the files of `work.folder`: the folder must
// still be private, and whatever stands in the file's place that is not a regular file (a
// symbolic link, a FIFO) is removed, so that the writer makes a new file and never writes
// through a link. Files elsewhere are left as they are. A failure names `file` and the
// reason; without a work folder, an empty `file` (a work file) fails with `work.problem`.
WriteResult ClearWorkFile(const WorkFiles& work, const std::filesystem::path& file);

}  // namespace amplora::base
