/*
 * Picks a per-user folder for the program's work files. It tries a subfolder of the runtime folder
 * first, then a folder under the temporary folder named by the effective user id, then a fresh
 * mkdtemp folder. A folder is used only when lstat shows a real directory owned by the effective
 * user with no group or other permissions. ClearWorkFile checks the folder again before a write
 * and removes anything at the target that is not a regular file.
 */
#include "base/work_files.hpp"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace amplora::base {
namespace fs = std::filesystem;
namespace {

WorkFiles WorkFilesIn(const fs::path& folder) {
    return {folder,
            folder / "result.txt",
            folder / "result.png",
            folder / "Help.txt",
            folder / "resul.xml",
            folder / "mPCR.txt",
            {}};
}

// `folder` made with mode 0700 when missing, then checked; false with `problem`.
bool PrivateFolder(const fs::path& folder, std::string& problem) {
    // EEXIST is accepted because the folder may already exist. The check that follows decides
    // whether it can be used.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        problem = folder.string() + ": " + std::strerror(errno);
        return false;
    }
    problem = PrivateFolderProblem(folder);
    if (!problem.empty()) problem = folder.string() + ": " + problem;
    return problem.empty();
}

}  // namespace

std::string PrivateFolderProblem(const fs::path& folder) {
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0) return std::strerror(errno);
    if (S_ISLNK(status.st_mode)) return "a symbolic link, not a folder";
    if (!S_ISDIR(status.st_mode)) return std::strerror(ENOTDIR);
    if (status.st_uid != ::geteuid()) return "owned by another user";
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) return "open to other users";
    return {};
}

WorkFiles ChooseWorkFiles(const WorkPlaces& places) {
    std::string problem;
    // The runtime folder itself must pass the same check before a subfolder is made in it.
    if (!places.runtime.empty() && PrivateFolderProblem(places.runtime).empty() &&
        PrivateFolder(places.runtime / "amplora", problem)) {
        return WorkFilesIn(places.runtime / "amplora");
    }
    const fs::path own = places.temp / ("amplora-" + std::to_string(::geteuid()));
    if (PrivateFolder(own, problem)) return WorkFilesIn(own);
    std::string made = (places.temp / "amplora-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place and creates the folder with mode 0700.
    if (::mkdtemp(made.data()) != nullptr) return WorkFilesIn(made);
    WorkFiles none;
    none.problem = problem;
    return none;
}

WorkFiles ChooseWorkFiles() {
    WorkPlaces places;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr) {
        places.runtime = runtime;
    }
    std::error_code error;
    places.temp = fs::temp_directory_path(error);
    if (error) places.temp = "/tmp";
    return ChooseWorkFiles(places);
}

WriteResult ClearWorkFile(const WorkFiles& work, const fs::path& file) {
    if (work.folder.empty()) {
        // With no work folder, paths outside it go ahead, while an empty path fails with the
        // reason kept from choosing the folder.
        if (!file.empty()) return {};
        return WriteResult::Failure("cannot write the work files: " + work.problem);
    }
    if (file.parent_path() != work.folder) return {};
    auto fail = [&](const std::string& reason) {
        return WriteResult::Failure("cannot write " + file.string() + ": " + reason);
    };
    if (std::string problem = PrivateFolderProblem(work.folder); !problem.empty()) {
        return fail("the work folder is not private (" + problem + ")");
    }
    struct stat status {};
    // A missing or regular file needs nothing. A link or other entry is unlinked so the write
    // cannot follow it.
    if (::lstat(file.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return {};
    if (S_ISDIR(status.st_mode)) return fail(std::strerror(EISDIR));
    if (::unlink(file.c_str()) != 0) return fail(std::strerror(errno));
    return {};
}

}  // namespace amplora::base
