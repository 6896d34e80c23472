/*
 * Tests where ChooseWorkFiles places the program's work files, and how ClearWorkFile prepares one
 * of them before WriteWholeFile writes it. Every test builds a fresh per-process root holding a
 * private "run" folder, which stands for the runtime folder, a "tmp" folder and a user file that
 * no step may change. Folders the wrong user owns, folders open to others and links or plain files
 * planted under the expected names have to be rejected, and the chosen folder must end up private.
 * Clearing may remove a link, a FIFO or an earlier report, but it may never write through a link.
 */
#include "base/work_files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace amplora::base {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

mode_t Mode(const fs::path& path) {
    struct stat status {};
    // lstat does not follow links, so a planted link reports its own mode rather than its
    // target's; a failed call gives 0.
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode : 0;
}

class WorkFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id in the name keeps concurrent test runs from sharing one root.
        root_ = fs::temp_directory_path() / ("amplora_work_files_" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "run");
        fs::create_directories(root_ / "tmp");
        // The runtime folder starts owner-only, so it is acceptable unless a case opens it up.
        fs::permissions(root_ / "run", fs::perms::owner_all, fs::perm_options::replace);
        std::ofstream(root_ / "users-file") << "the user's own file\n";
    }
    void TearDown() override { fs::remove_all(root_); }
    WorkPlaces Places() const { return {root_ / "run", root_ / "tmp"}; }
    // The name ChooseWorkFiles is expected to use in the temporary folder when there is no usable
    // runtime folder.
    fs::path Own() const { return root_ / "tmp" / ("amplora-" + std::to_string(geteuid())); }
    fs::path root_;
};

// Where the work files go, for what stands in the places beforehand.
TEST_F(WorkFilesTest, TheFolderIsMadeForTheUserAndNoOtherIsTaken) {
    const fs::path run = root_ / "run";
    const fs::path planted = root_ / "planted";
    const struct {
        const char* name;
        std::function<void()> prepare;
        // When false, the runtime path is cleared before choosing, so only the temporary folder is
        // available.
        bool runtime;  // the places have a runtime folder
        // An empty expected path means the usual name in tmp must be refused and a new folder with
        // the same prefix made beside it.
        std::function<fs::path()> expected;
    } cases[] = {
        {"runtime folder", [] {}, true, [&] { return run / "amplora"; }},
        {"no runtime folder", [] {}, false, [&] { return Own(); }},
        {"earlier private folder kept",
         [&] {
             // The comma operator sequences the two calls; without options, permissions replaces
             // the mode with owner-only.
             fs::create_directory(run / "amplora"),
                 fs::permissions(run / "amplora", fs::perms::owner_all);
         },
         true, [&] { return run / "amplora"; }},
        {"runtime folder open to others",
         [&] { fs::permissions(run, fs::perms::all, fs::perm_options::replace); }, true,
         [&] { return Own(); }},
        {"a link planted in the runtime folder",
         [&] {
             // A link named amplora in the runtime folder must be rejected, not followed into the
             // planted folder.
             fs::create_directory(planted), fs::create_directory_symlink(planted, run / "amplora");
         },
         true, [&] { return Own(); }},
        {"a folder open to the group",
         [&] {
             fs::create_directory(run / "amplora"),
                 fs::permissions(run / "amplora", fs::perms::owner_all | fs::perms::group_all,
                                 fs::perm_options::replace);
         },
         true, [&] { return Own(); }},
        {"a link planted in the temporary folder",
         [&] { fs::create_directory(planted), fs::create_directory_symlink(planted, Own()); },
         false, [] { return fs::path(); }},
        {"a plain file planted in the temporary folder", [&] { std::ofstream(Own()) << "x"; },
         false, [] { return fs::path(); }},
    };
    for (const auto& c : cases) {
        // Rebuilding the root for each case keeps what one case planted from reaching the next.
        TearDown();
        SetUp();
        c.prepare();
        WorkPlaces places = Places();
        if (!c.runtime) places.runtime.clear();
        const WorkFiles files = ChooseWorkFiles(places);
        fs::path expected = c.expected();
        if (expected.empty()) {
            // A new folder of its own beside the planted one.
            EXPECT_EQ(files.folder.parent_path(), root_ / "tmp") << c.name;
            // rfind with a start position of 0 succeeds only when the name begins with "amplora-".
            EXPECT_EQ(files.folder.filename().string().rfind("amplora-", 0), 0u) << c.name;
            EXPECT_NE(files.folder, Own()) << c.name;
        } else {
            EXPECT_EQ(files.folder, expected) << c.name;
        }
        EXPECT_EQ(PrivateFolderProblem(files.folder), "") << c.name;
        // Whichever folder is chosen, its permission bits are exactly owner read, write and
        // execute.
        EXPECT_EQ(Mode(files.folder) & 0777, 0700u) << c.name;
        EXPECT_EQ(files.text, files.folder / "result.txt") << c.name;
        EXPECT_EQ(files.picture, files.folder / "result.png") << c.name;
        EXPECT_EQ(files.help, files.folder / "Help.txt") << c.name;
        EXPECT_EQ(files.xml, files.folder / "resul.xml") << c.name;
        EXPECT_EQ(files.problem, "") << c.name;
        // Nothing may have been created inside a planted target, whether it came through a link or
        // not.
        EXPECT_TRUE(!fs::exists(planted) || fs::is_empty(planted)) << c.name;
    }
}

// Another user's folder is refused; only root can make one to try it.
TEST_F(WorkFilesTest, AnotherUsersFolderIsRefused) {
    // Only root can give a folder to another owner with chown, so the test skips for other users.
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give a folder away";
    fs::create_directory(Own());
    fs::permissions(Own(), fs::perms::owner_all, fs::perm_options::replace);
    // Any uid other than the caller's will do here; the folder keeps its owner-only mode, so the
    // owner check alone must reject it.
    ASSERT_EQ(chown(Own().c_str(), 4242, 4242), 0);
    EXPECT_EQ(PrivateFolderProblem(Own()), "owned by another user");
    // No runtime folder is given, so only tmp is available and its usual name is owned by another
    // user.
    const WorkFiles files = ChooseWorkFiles({{}, root_ / "tmp"});
    EXPECT_NE(files.folder, Own());
    EXPECT_EQ(PrivateFolderProblem(files.folder), "");
}

// The current folder plays no part: its files stay as they were, whatever they are.
TEST_F(WorkFilesTest, TheCurrentFolderIsNotUsed) {
    const fs::path start = fs::current_path();
    fs::create_directory(root_ / "cwd");
    // A result.txt in the current folder that links to the user's file would be overwritten if the
    // current folder were used.
    fs::create_symlink(root_ / "users-file", root_ / "cwd" / "result.txt");
    fs::current_path(root_ / "cwd");
    const WorkFiles files = ChooseWorkFiles(Places());
    fs::permissions(root_ / "cwd", fs::perms::owner_read | fs::perms::owner_exec,
                    fs::perm_options::replace);  // and an unwritable one changes nothing
    const WorkFiles again = ChooseWorkFiles(Places());
    // The working folder and write permission are restored before the checks, so TearDown can
    // remove cwd even when a check fails.
    fs::current_path(start);
    fs::permissions(root_ / "cwd", fs::perms::owner_all, fs::perm_options::replace);
    EXPECT_EQ(files.folder, root_ / "run" / "amplora");
    // Making the current folder unwritable leaves the choice unchanged, which shows the choice
    // does not depend on it.
    EXPECT_EQ(again.folder, files.folder);
    EXPECT_EQ(Read(root_ / "users-file"), "the user's own file\n");
}

// Writing a work file never goes through what stands in its place.
TEST_F(WorkFilesTest, AWorkFileIsNeverWrittenThroughALink) {
    const WorkFiles files = ChooseWorkFiles(Places());
    const fs::path users = root_ / "users-file";
    const struct {
        const char* name;
        std::function<void()> plant;
        // An empty error means ClearWorkFile succeeds and the file is then written to check the
        // result.
        std::string error;  // empty: the work file is written
    } cases[] = {
        {"nothing there", [] {}, ""},
        {"an earlier report", [&] { std::ofstream(files.text) << "earlier"; }, ""},
        {"a link to the user's file", [&] { fs::create_symlink(users, files.text); }, ""},
        {"a dangling link", [&] { fs::create_symlink(root_ / "nowhere", files.text); }, ""},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(files.text.c_str(), 0600), 0); }, ""},
        {"a folder", [&] { fs::create_directory(files.text); },
         "cannot write " + files.text.string() + ": Is a directory"},
        {"the folder opened to others",
         [&] { fs::permissions(files.folder, fs::perms::all, fs::perm_options::replace); },
         "cannot write " + files.text.string() +
             ": the work folder is not private (open to other users)"},
    };
    for (const auto& c : cases) {
        // Permissions are reset first, because the previous case may have opened the folder up.
        fs::permissions(files.folder, fs::perms::owner_all, fs::perm_options::replace);
        fs::remove_all(files.text);
        c.plant();
        // The WriteResult converts to true on success, and its message holds the text of a
        // failure.
        const WriteResult cleared = ClearWorkFile(files, files.text);
        EXPECT_EQ(cleared.message, c.error) << c.name;
        if (cleared) {
            EXPECT_TRUE(WriteWholeFile(files.text, "report\n")) << c.name;
            // S_ISREG on the lstat mode shows the written file is a plain file and not a link.
            EXPECT_TRUE(S_ISREG(Mode(files.text))) << c.name;
            EXPECT_EQ(Read(files.text), "report\n") << c.name;
        }
        EXPECT_EQ(Read(users), "the user's own file\n") << c.name;
        EXPECT_FALSE(fs::exists(root_ / "nowhere")) << c.name;
    }
    fs::permissions(files.folder, fs::perms::owner_all, fs::perm_options::replace);

    // A file the user chose elsewhere is left alone, a link there followed as before.
    const fs::path chosen = root_ / "chosen.txt";
    fs::create_symlink(users, chosen);
    // A path outside the work folder is accepted as is: the link stays, and writing follows it as
    // any other output would.
    EXPECT_TRUE(ClearWorkFile(files, chosen));
    EXPECT_TRUE(fs::is_symlink(chosen));

    // Without a work folder a work file cannot be written; other files can.
    WorkFiles none;
    // A WorkFiles with a problem set has no usable folder, and the problem text is repeated in the
    // refusal.
    none.problem = "/tmp: Permission denied";
    EXPECT_EQ(ClearWorkFile(none, none.text).message,
              "cannot write the work files: /tmp: Permission denied");
    EXPECT_TRUE(ClearWorkFile(none, chosen));
}

}  // namespace
}  // namespace amplora::base
